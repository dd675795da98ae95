// The format texts of picture nodes: the size on the page, the frame, and what else each kind of picture needs. All
// sizes here are in document units, however the text stores them. A field that a text lacks keeps its default.
#pragma once

#include "graphics/pictures/metafile_picture.h"
#include "platform/geometry.h"

#include <optional>
#include <string>
#include <string_view>

namespace solvane {

// Bits of a format's `flags`.
inline constexpr int picture_border_flag = 1;
inline constexpr int picture_autosize_flag_bit = 2; // a sketch takes the size of a bitmap loaded into it

// A length less than `step` from the natural one becomes that.
[[nodiscard]] int snap_to_natural(int length, int natural, int step);

// ---- Sketches. The text truncates the size to grid units.

struct sketch_region_format {
    int height = 240;
    int width = 240;
    double vertical_magnification = 1;
    double horizontal_magnification = 1;
    double vertical_centre = 0.5;
    double horizontal_centre = 0.5;
    int flags = picture_border_flag | picture_autosize_flag_bit;
};

[[nodiscard]] std::string default_picture_format();
[[nodiscard]] std::string format_picture_record(const sketch_region_format& format);
[[nodiscard]] sketch_region_format parse_picture_format(std::string_view text);
[[nodiscard]] platform::extent picture_record_size(std::string_view text);
void set_picture_record_size(std::string& text, platform::extent size);
[[nodiscard]] bool picture_has_border(std::string_view text);
[[nodiscard]] bool picture_autosize_flag(std::string_view text);

// "mag=%lf,%lf center=%lf,%lf size=%d,%d box=%c": what the Picture Format dialog posts, for every kind of picture.
[[nodiscard]] std::string picture_format_to_dialog_text(const sketch_region_format& format);
// A sketch's format text; nothing unless all seven fields are there.
[[nodiscard]] std::optional<std::string> picture_format_from_dialog_text(std::string_view dialog_text);

// ---- Bitmaps

struct bitmap_region_format {
    int height = 30;
    int width = 30;
    long bit_size = 0;
    int flags = 0;
};

[[nodiscard]] std::string default_bitmap_region_format();
[[nodiscard]] std::string format_bitmap_region_format(const bitmap_region_format& format);
[[nodiscard]] bitmap_region_format scan_bitmap_region_format(std::string_view text);
// The size alone.
[[nodiscard]] platform::extent parse_bitmap_region_format(std::string_view text);
void set_bitmap_region_size(std::string& text, platform::extent size);
[[nodiscard]] int bitmap_region_flags(std::string_view text);
// Appends " 0" for each field that a text from a file lacks.
void pad_bitmap_region_format(std::string& text);

// "size=%d,%d bit_size=%ld box=%c", the size rounded up to grid units.
[[nodiscard]] std::string bitmap_format_to_dialog_text(const bitmap_region_format& format);
[[nodiscard]] std::optional<std::string> bitmap_format_from_dialog_text(std::string_view dialog_text);

// ---- Metafiles. The text truncates the size to grid units; one within a step of the natural size reads as that.

struct metafile_region_format {
    int height = 240;
    int width = 240;
    long byte_count = 0;
    int flags = 0;
    map_mode mapping_mode = map_mode::unknown;
    int natural_height = 30;
    int natural_width = 30;
};

[[nodiscard]] std::string default_metafile_region_format();
[[nodiscard]] std::string new_metafile_format(platform::extent size, map_mode mode);
[[nodiscard]] std::string format_metafile_region_format(const metafile_region_format& format);
[[nodiscard]] metafile_region_format parse_metafile_region_format(std::string_view text);
[[nodiscard]] platform::extent metafile_format_size(std::string_view text);
void set_metafile_format_size(std::string& text, platform::extent size);
[[nodiscard]] int metafile_format_flags(std::string_view text);
void set_metafile_format_byte_count(std::string& text, long count);

} // namespace solvane
