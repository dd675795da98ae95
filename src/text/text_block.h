// The data of a text region: its coded text, and the display lines into which wrapping has cut it.
//
// Each line remembers its baseline, the characters before it and the font state at its start, so that nothing is ever
// worked out from the top of the text. Coordinates are relative to the region's anchor: the left end of the first
// baseline.

#pragma once

#include "core/base/box.h"
#include "text/line_table.h"

#include <compare>
#include <string>
#include <string_view>

namespace solvane {

struct region_record;

// The end of a wrapped line and the start of the next are two positions at one offset of the text.
struct text_position {
    int line = 0;
    int offset = 0; // into the line

    // NOLINTNEXTLINE(modernize-use-nullptr): the check mistakes the generated comparison with 0 for one of pointers
    friend auto operator<=>(const text_position&, const text_position&) = default;
};

enum class text_kind {
    region,
    paragraph, // as wide as the page; moves the regions below it as it grows
    page_break,
};

inline constexpr int text_min_width = 5;
inline constexpr int text_max_width = 32000;

struct text_block {
    std::string text; // normalised
    line_table lines;
    text_kind kind = text_kind::region;
    int wrap_width = text_min_width;
    bool stale = false; // has changed since it was last drawn
    region_record* region = nullptr;
};

// Gives the region an empty block, which it then owns.
text_block& make_text_block(region_record& region, text_kind kind, int wrap_width);

[[nodiscard]] int text_line_count(const text_block& block);
[[nodiscard]] std::string_view text_tbl_line(const text_block& block, int line);

// ---- Positions

[[nodiscard]] int text_offset(const text_block& block, text_position position);

// At a wrap, the end of the upper line; after a paragraph end, the start of the next.
[[nodiscard]] text_position position_of_offset(const text_block& block, int offset);

[[nodiscard]] text_position end_of_text(const text_block& block);

// A position as the number of characters before it, which neither wrapping nor a change of fonts alters.
[[nodiscard]] int charNumber(const text_block& block, text_position position);
[[nodiscard]] text_position toCharNumber(const text_block& block, int number);

[[nodiscard]] rtf_stack compute_state_at(const text_block& block, text_position position);

// The offset of the last character before `offset`; -1 when only codes precede it.
[[nodiscard]] int previous_character(const text_block& block, int offset);

// ---- Geometry

// The line nearest to a row.
[[nodiscard]] int decode_vertical_pixel_position(const text_block& block, int row);

// The column of a position, and the position in a line that is nearest to a column.
[[nodiscard]] int line_prefix_width(const text_block& block, text_position position);
[[nodiscard]] text_position position_in_line(const text_block& block, int line, int column);

[[nodiscard]] text_position get_text_position_for_point(const text_block& block, int row, int column);

[[nodiscard]] box compute_text_region_box(const text_block& block);

// Gives the block's region that box.
void update_text_region_box(text_block& block);

// The wrap width of a paragraph, and that of a new region at a column.
[[nodiscard]] int text_region_available_width();
[[nodiscard]] int default_wrap_width(int column);

} // namespace solvane
