// The layout of a Windows metafile: a header, then records of a length, a function and 16-bit parameters. Where a
// record has coordinates, they come in reverse order: y before x, and the far corner before the near one.
#pragma once

#include "platform/surface.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace solvane::wmf {

enum class function : std::uint16_t {
    end = 0x0000,
    save_state = 0x001E,
    create_palette = 0x00F7,
    set_background_mode = 0x0102,
    set_map_mode = 0x0103,
    set_raster_mode = 0x0104,
    set_fill_rule = 0x0106,
    restore_state = 0x0127,
    select_object = 0x012D,
    set_text_align = 0x012E,
    create_dib_pattern_brush = 0x0142,
    delete_object = 0x01F0,
    create_pattern_brush = 0x01F9,
    set_background_color = 0x0201,
    set_text_color = 0x0209,
    set_window_origin = 0x020B,
    set_window_extent = 0x020C,
    set_viewport_origin = 0x020D,
    offset_window_origin = 0x020F,
    offset_viewport_origin = 0x0211,
    line_to = 0x0213,
    move_to = 0x0214,
    create_pen = 0x02FA,
    create_font = 0x02FB,
    create_brush = 0x02FC,
    polygon = 0x0324,
    polyline = 0x0325,
    scale_window_extent = 0x0410,
    scale_viewport_extent = 0x0412,
    exclude_clip = 0x0415,
    intersect_clip = 0x0416,
    ellipse = 0x0418,
    rectangle = 0x041B,
    set_pixel = 0x041F,
    text = 0x0521,
    polygons = 0x0538,
    rounded_rectangle = 0x061C,
    pattern_fill = 0x061D,
    create_region = 0x06FF,
    arc = 0x0817,
    pie = 0x081A,
    chord = 0x0830,
    copy_bitmap = 0x0940,
    spaced_text = 0x0A32,
    stretch_bitmap = 0x0B41,
    set_dib = 0x0D33,
    stretch_dib = 0x0F43,
};

inline constexpr std::size_t header_size = 18;

// The values of parameters.
inline constexpr int transparent_background = 1;
inline constexpr int opaque_background = 2;
inline constexpr int alternate_fill = 1;
inline constexpr int winding_fill = 2;
inline constexpr int symbol_character_set = 2;
inline constexpr std::size_t face_name_size = 32;
inline constexpr int tenths_per_degree = 10;

enum class brush_kind { solid = 0, none = 1, hatched = 2 };

// The raster modes by their numbers in a file, which count from 1.
inline constexpr std::array raster_modes{
    platform::raster_mode::black,        platform::raster_mode::not_or,        platform::raster_mode::and_not_pen,
    platform::raster_mode::not_copy,     platform::raster_mode::and_not_there, platform::raster_mode::invert,
    platform::raster_mode::exclusive_or, platform::raster_mode::not_and,       platform::raster_mode::and_pen,
    platform::raster_mode::not_xor,      platform::raster_mode::leave,         platform::raster_mode::or_not_pen,
    platform::raster_mode::copy,         platform::raster_mode::or_not_there,  platform::raster_mode::or_pen,
    platform::raster_mode::white,
};

// None for a number that names no mode.
[[nodiscard]] std::optional<platform::raster_mode> raster_mode_of(int code);
[[nodiscard]] int raster_code(platform::raster_mode mode);

namespace transfer {
inline constexpr std::uint32_t black = 0x00000042;
inline constexpr std::uint32_t invert = 0x00550009;
inline constexpr std::uint32_t source = 0x00CC0020;
inline constexpr std::uint32_t pattern = 0x00F00021;
inline constexpr std::uint32_t white = 0x00FF0062;
} // namespace transfer

namespace align {
inline constexpr int from_position = 0x01;
inline constexpr int right = 0x02;
inline constexpr int centre = 0x06;
inline constexpr int bottom = 0x08;
inline constexpr int baseline = 0x18;
} // namespace align

struct record {
    function code;
    std::string_view parameters;
};

[[nodiscard]] bool has_header(std::string_view bits);

// How many slots the header asks for in the table of pens, brushes and fonts.
[[nodiscard]] int object_count(std::string_view bits);

// The records up to the end, or up to the first whose length is unsound. None without a header.
[[nodiscard]] std::vector<record> records_of(std::string_view bits);

// The parameters are padded to a whole word.
void put_record(std::string& records, function code, std::string_view parameters = {});

// Puts the header before the records, and the end after them.
[[nodiscard]] std::string whole_metafile(std::string_view records, int object_count);

} // namespace solvane::wmf
