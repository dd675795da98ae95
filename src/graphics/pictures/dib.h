// Device-independent bitmaps: pixels at their own depth with their own colour table, and the BMP file format.
#pragma once

#include "platform/image.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace solvane {

inline constexpr int bmp_file_type = 0x4D42; // "BM"
inline constexpr int bmp_file_header_size = 14;
inline constexpr int dib_info_header_size = 40;
inline constexpr int dib_color_entry_size = 4;

struct dib {
    int width = 0;
    int height = 0;
    int depth = 24;                      // bits per pixel: 1, 4, 8 or 24
    std::vector<platform::color> colors; // dib_color_count(depth) entries
    std::string bits;                    // bottom row first, each of dib_row_size bytes

    bool operator==(const dib&) const = default;
};

// 2, 16 or 256; 0 for a depth that needs no table.
[[nodiscard]] int dib_color_count(int depth);
// Rows are padded to four bytes.
[[nodiscard]] std::size_t dib_row_size(int width, int depth);
// True for 1, 4, 8 and 24.
[[nodiscard]] bool is_dib_depth(std::int64_t depth);
// Whether a bitmap of this size is one that the program will hold.
[[nodiscard]] bool is_sound_dib_size(std::int64_t width, std::int64_t height);

// The colour that a mask picks out of a pixel, widened to eight bits.
[[nodiscard]] std::uint8_t channel_value(std::uint32_t pixel, std::uint32_t mask);

[[nodiscard]] platform::image image_from_dib(const dib& bitmap);
// At the least depth that keeps every colour.
[[nodiscard]] dib dib_from_image(const platform::image& picture);

// A BMP file with a Windows or OS/2 header, or the same without its file header: rows as they are, with colour masks
// or as runs. Nothing for what is cut short or otherwise unsound. `length` receives the number of bytes that the
// bitmap takes.
[[nodiscard]] std::optional<dib> parse_bmp(std::string_view bytes, std::size_t* length = nullptr);

// The colour table as files hold it: blue, green, red and a zero for each entry.
[[nodiscard]] std::string color_table_bytes(const dib& bitmap);
// The table for that depth. Entries that the bytes lack are black.
[[nodiscard]] std::vector<platform::color> parse_color_table(std::string_view bytes, int depth,
                                                             std::size_t entry_size = dib_color_entry_size);
// The info header, the colour table and the bits.
[[nodiscard]] std::string packed_dib_bytes(const dib& bitmap);

} // namespace solvane
