// Positions in a text block, and its geometry.

#include "text/text_block.h"

#include "core/documents/document.h"
#include "core/regions/active_region.h"
#include "core/regions/region_moves.h"
#include "graphics/draw/draw_text.h"
#include "graphics/print/page_layout.h"
#include "text/coded_text.h"
#include "text/text_runs.h"

#include <algorithm>

namespace solvane {
namespace {

// The offsets at which the caret can stand: the start, and after each character but a paragraph end.
std::vector<int> caret_stops(std::string_view line) {
    // Never empty, because 0 is always a stop; position_in_line relies on this when it leaves out
    // the last one.
    std::vector<int> stops{0};
    int offset = 0;
    for_each_item(line, [&](const coded_item& item) {
        offset += item.size();
        // The offset also counts codes, but they add no stop. One byte of text, a code of 4 bytes
        // and another byte of text give the stops 0, 1 and 6.
        if (!item.is_code() && item.character() != paragraph_end)
            stops.push_back(offset);
    });
    return stops;
}

// The first of the first `candidates` lines that passes a test which, once passed, passes for all later lines; when
// none does, `candidates`.
template <typename Test>
int first_line_where(const text_block& block, int candidates, Test passes) {
    int first = 0;
    for (int count = candidates; count > 0;) {
        const int half = count / 2;
        if (passes(block.lines[first + half])) {
            count = half;
        } else {
            first += half + 1;
            count -= half + 1;
        }
    }
    return first;
}

// Used as the number of candidates, this leaves the last line untested, which makes it the answer
// when no earlier line passes.
int last_line(const text_block& block) {
    return text_line_count(block) - 1;
}

} // namespace

text_block& make_text_block(region_record& region, text_kind kind, int wrap_width) {
    auto* block = new text_block{.kind = kind, .wrap_width = wrap_width, .region = &region};
    region.data = block;
    // The editing state has its own pointer to the active region's data, which must follow or it
    // would still refer to the former data.
    if (editing.active_region == &region)
        editing.active_region_data = block;
    return *block;
}

int text_line_count(const text_block& block) {
    return static_cast<int>(block.lines.size());
}

std::string_view text_tbl_line(const text_block& block, int line) {
    const display_line found = block.lines[line];
    // The view points into block.text, so it must not be kept across a change of the text.
    return std::string_view(block.text).substr(found.start, found.length);
}

int text_offset(const text_block& block, text_position position) {
    return block.lines[position.line].start + position.offset;
}

text_position position_of_offset(const text_block& block, int offset) {
    const int line = first_line_where(block, last_line(block), [&](const display_line& candidate) {
        return candidate.end() > offset || (candidate.end() == offset && block.text[offset - 1] != paragraph_end);
    });
    const display_line found = block.lines[line];
    // An offset beyond the text is cut back to the end of the last line.
    return {line, std::min(offset - found.start, found.length)};
}

text_position end_of_text(const text_block& block) {
    return {text_line_count(block) - 1, block.lines.back().length};
}

int charNumber(const text_block& block, text_position position) {
    // The line already knows the count for everything above it, so only its own part up to the
    // position is counted.
    return block.lines[position.line].characters_before +
           count_visible_chars(text_tbl_line(block, position.line).substr(0, position.offset));
}

// Counting on from the start of the line that holds the character: the codes before it are passed over either way.
text_position toCharNumber(const text_block& block, int number) {
    if (number <= 0)
        return position_of_offset(block, 0);
    const int after = first_line_where(block, text_line_count(block),
                                       [&](const display_line& line) { return line.characters_before >= number; });
    // With 0, 10 and 18 characters before three lines, number 12 gives the second line and 2
    // characters on; number 10 gives the end of the first line, not the start of the second.
    const display_line holder = block.lines[after - 1];
    return position_of_offset(block,
                              ignore_rtf_advance_char(block.text, holder.start, number - holder.characters_before));
}

rtf_stack compute_state_at(const text_block& block, text_position position) {
    // A copy, so the codes applied up to the position don't alter the state stored with the line.
    rtf_stack state = block.lines[position.line].state;
    state.process_rtf_codes(text_tbl_line(block, position.line).substr(0, position.offset));
    return state;
}

// Items can only be told apart from the left, and a line starts with a whole one.
int previous_character(const text_block& block, int offset) {
    for (int line = position_of_offset(block, offset).line; line >= 0; --line) {
        const display_line scanned = block.lines[line];
        // Offsets are local to each line here. A line with nothing but codes before the offset
        // sends the search to the line above.
        if (const int found = previous_character(text_tbl_line(block, line), offset - scanned.start); found >= 0)
            return scanned.start + found;
    }
    return -1;
}

int decode_vertical_pixel_position(const text_block& block, int row) {
    return first_line_where(block, last_line(block), [&](const display_line& line) { return line.bottom() >= row; });
}

int line_prefix_width(const text_block& block, text_position position) {
    return measure_line_prefix(text_tbl_line(block, position.line).substr(0, position.offset),
                               block.lines[position.line].state);
}

text_position position_in_line(const text_block& block, int line, int column) {
    const std::vector<int> stops = caret_stops(text_tbl_line(block, line));
    const auto column_of = [&](int offset) { return line_prefix_width(block, {line, offset}); };
    // The last stop isn't tested, so `stop` can be dereferenced even for a column beyond the end
    // of the line.
    auto stop = std::partition_point(stops.begin(), stops.end() - 1, [&](int at) { return column_of(at) < column; });
    // Picks the nearer neighbour, the left one on a tie. With stops at columns 0, 10 and 20, both
    // 14 and 15 go to 10, and 16 goes to 20.
    if (stop != stops.begin() && column - column_of(stop[-1]) <= column_of(*stop) - column)
        --stop;
    return {line, *stop};
}

text_position get_text_position_for_point(const text_block& block, int row, int column) {
    return position_in_line(block, decode_vertical_pixel_position(block, row), column);
}

box compute_text_region_box(const text_block& block) {
    if (block.kind == text_kind::page_break) {
        // A page break is measured by the font, not by its lines, so the font has to be set before
        // the two calls below.
        const font_scope font(font_tag::text);
        return {.bottom = font_height() / 2, .right = font_char_width()};
    }
    // A paragraph is as wide as its wrap width however short its text; other text is as wide as
    // its widest line.
    return {.top = block.lines.front().top(),
            .bottom = block.lines.back().bottom(),
            .right = block.kind == text_kind::paragraph ? block.wrap_width : block.lines.widest()};
}

void update_text_region_box(text_block& block) {
    replace_region_data(block.region, &block, compute_text_region_box(block));
}

int text_region_available_width() {
    return std::clamp(page_get_right_edge_or_default() - page_get_origin_x(this_document), text_min_width,
                      text_max_width);
}

int default_wrap_width(int column) {
    const int right_edge = page_get_right_edge_or_default();
    const int room = right_edge - column;
    // With the right edge at 600, column 500 leaves 100. Column 597 leaves 3, which is too narrow,
    // so the whole 600 is used.
    return std::clamp(room > text_min_width ? room : right_edge, text_min_width, text_max_width);
}

} // namespace solvane
