// Drawing text regions: their lines, the selection, the caret, the editing frame and the marker of a page break.

#include "text/text_display.h"

#include "books/edited_sections.h"
#include "core/documents/document.h"
#include "core/documents/draw_origin.h"
#include "core/documents/repaint.h"
#include "core/documents/scrolling.h"
#include "core/documents/view.h"
#include "core/regions/active_region.h"
#include "core/regions/region_ids.h"
#include "core/regions/region_list.h"
#include "core/regions/region_moves.h"
#include "graphics/draw/draw_marks.h"
#include "graphics/draw/draw_shapes.h"
#include "graphics/draw/draw_text.h"
#include "graphics/draw/target.h"
#include "platform/surface.h"
#include "text/editor_state.h"
#include "text/text_editor.h"
#include "text/text_region.h"
#include "text/text_runs.h"

#include <algorithm>
#include <utility>

namespace solvane {
namespace {

constexpr int frame_margin = 3;
constexpr int narrowest_frame = 60;

// Columns from `left` up to, not including, `right`.
struct column_range {
    int left = 0;
    int right = 0;
};

// While a part of one region is being repainted, its other lines need not be drawn.
struct partial_repaint {
    const text_block* block = nullptr;
    row_range rows;
};

partial_repaint repainting;

bool drawing_on_screen() {
    return !is_printing() && !draw_state.recording;
}

class color_scope {
public:
    explicit color_scope(color_index color) : previous_(set_draw_color(color)) {}
    ~color_scope() { set_draw_color(previous_); }
    color_scope(const color_scope&) = delete;
    color_scope& operator=(const color_scope&) = delete;

private:
    color_index previous_;
};

// ---- Lines

// The rows that can show, relative to the drawing origin.
row_range rows_to_draw(const text_block& block) {
    if (!drawing_on_screen())
        return {block.lines.front().top(), block.lines.back().bottom()};
    const platform::surface& target = select_draw_target();
    const int origin = get_draw_origin().row;
    row_range rows{target.state.mapping.to_logical(platform::point{}).y - origin,
                   target.state.mapping.to_logical(platform::point{0, target.size().height}).y - origin};
    if (repainting.block == &block)
        rows = {std::max(rows.top, repainting.rows.top), std::min(rows.bottom, repainting.rows.bottom)};
    return rows;
}

// How many columns a pixel of the window spans, in whole columns.
int pixel_width() {
    const int zoom = doc_zoom(this_document);
    return (normal_zoom + zoom - 1) / zoom;
}

void erase_box(const box& area, void (*erase)(int top, int left, int bottom, int right)) {
    const box at = moved_by(area, get_draw_origin());
    erase(at.top, at.left, at.bottom + 1, at.right + 1);
}

// The columns that a line's glyphs ink, from the region's left; a tail or a slanted letter reaches past the ends of the
// line, and so out of the region's box.
column_range line_ink(const text_block& block, int number) {
    column_range ink;
    const auto take_run = [&ink](std::string_view characters, const rtf_font_state&, int column) {
        const platform::rect run = text_ink(characters);
        if (!run.empty())
            ink = {std::min(ink.left, column + run.left), std::max(ink.right, column + run.right)};
    };
    for_each_run(text_tbl_line(block, number), block.lines[number].state, take_run);
    return ink;
}

// While regions are shown the whole box stands out; otherwise what lies beside a short line is left alone. Ink beyond
// the box lies on what is round the region, and is erased to the window's background, with the pixel that smoothing
// shades beside it.
void erase_line_range(const text_block& block, int first, int last) {
    const int box_right = compute_text_region_box(block).right;
    for (int number = first; number <= last; ++number) {
        const display_line& line = block.lines[number];
        const int right = highlight_active() ? box_right : std::min(line.extent.width, box_right);
        const column_range ink = line_ink(block, number);
        if (ink.left < 0)
            erase_box({line.top(), ink.left - pixel_width(), line.bottom(), -1}, erase_rect);
        if (ink.right > right + 1)
            erase_box({line.top(), right + 1, line.bottom(), ink.right - 1 + pixel_width()}, erase_rect);
        erase_box({line.top(), 0, line.bottom(), right}, erase_rect_normal_background);
    }
}

void draw_text_line(const text_block& block, int number) {
    const display_line& line = block.lines[number];
    const sheet_point start = get_draw_origin() + sheet_point{line.baseline, 0};
    const auto draw_run = [&](std::string_view characters, const rtf_font_state& state, int column) {
        draw_text(start.column + column, start.row + baseline_shift(state), get_current_font(), characters);
    };
    const int width = for_each_run(text_tbl_line(block, number), line.state, draw_run);
    if (line.hyphenated)
        draw_text(start.column + width, start.row, font_tag::text, "-");
}

void highlight_selection(const text_block& block, int first, int last) {
    const text_marks& marks = text_editor.marks;
    const int box_right = compute_text_region_box(block).right;
    const sheet_point origin = get_draw_origin();
    for (int number = std::max(first, marks.start.line); number <= std::min(last, marks.end.line); ++number) {
        const display_line& line = block.lines[number];
        const int left = number == marks.start.line ? line_prefix_width(block, marks.start) : 0;
        const int right = number == marks.end.line ? line_prefix_width(block, marks.end) : line.extent.width;
        invert_rect({origin.row + line.top(), origin.column + std::min(left, box_right), origin.row + line.bottom() + 1,
                     origin.column + std::min({right, line.extent.width, box_right})});
    }
}

void redraw_line_range(const text_block& block, int first, int last) {
    if (drawing_on_screen())
        erase_line_range(block, first, last);
    const bool annotation = highlight_book_edits() && region_is_user_annotation(block.region);
    const color_scope color(annotation ? color_index::annotation : color_index::text);
    for (int number = first; number <= last; ++number)
        draw_text_line(block, number);
    if (drawing_on_screen() && &block == text_editor.cText && !text_selection_empty())
        highlight_selection(block, first, last);
}

// ---- Frame and caret

void draw_text_frame(const text_block& block, const box& frame) {
    const color_scope color(color_index::black);
    line_at_origin(frame.top, frame.left, frame.top, frame.right + 1);
    line_at_origin(frame.bottom, frame.left, frame.bottom, frame.right + 1);
    if (block.kind == text_kind::paragraph)
        return;
    line_at_origin(frame.top, frame.left, frame.bottom, frame.left);
    line_at_origin(frame.top, frame.right, frame.bottom, frame.right);
}

void draw_caret(const text_block& block) {
    const color_scope color(color_index::red);
    const display_line& line = block.lines[text_editor.caret.line];
    const int column = caret_column();
    const int end = line.bottom() + 1;
    // Overwriting shows as a caret without its middle third.
    const int stroke = text_modes.overwrite ? (end - line.top()) / 3 : end - line.top();
    line_at_origin(line.top(), column, line.top() + stroke, column);
    line_at_origin(end - stroke, column, end, column);
}

void draw_editing_marks(const text_block& block) {
    if (&block != text_editor.cText || !text_region_active() || block.kind == text_kind::page_break)
        return;
    set_line_style(line_style::solid);
    draw_text_frame(block, text_editor.frame);
    draw_caret(block);
}

// ---- Page breaks

void draw_page_break_line(const region_record& region, bool shown) {
    if (!drawing_on_screen())
        return;
    const box at = doc_to_window(region.bounds);
    const box& window = document_at().window_box;
    const int line_start = window.left + at.right - at.left;
    const bool start_in_view = view_left() == 0;
    if (start_in_view)
        erase_rect(at.top, window.left, at.bottom + 1, line_start + 1);
    if (!shown) {
        erase_rect(at.top, line_start, at.top + 1, window.right + 1);
        return;
    }
    const color_scope color(color_index::olive);
    draw_dotted_line(at.top, line_start, at.top, window.right + 1);
    if (start_in_view)
        draw_dotted_line(at.bottom, window.left, at.top, line_start);
}

// ---- After a command

// Below full size, a rule on an area's last row or column can round onto the pixel where the next row begins, which a
// fill of the area leaves out: the area reaches a pixel further.
box with_rule_pixels(const box& area) {
    const int reach = pixel_width() - 1;
    return {area.top, area.left, area.bottom + reach, area.right + reach};
}

void mark_frame_change_for_redraw(const box& before, const box& after) {
    const int lowest = std::max(before.bottom, after.bottom);
    if (before.top != after.top || before.right != after.right)
        mark_rows_for_redraw({std::min(before.top, after.top), lowest});
    else if (before.bottom != after.bottom)
        mark_rows_for_redraw({std::min(before.bottom, after.bottom), lowest});
}

// How far a view from `first` to `last` must move to hold the stretch from `low` to `high`.
int distance_into_view(int low, int high, int first, int last) {
    if (low < first)
        return -round_up_to_grid(first - low);
    return round_up_to_grid(high - last);
}

} // namespace

void draw_text_region(text_block* block, bool only_when_stale) {
    if (block == nullptr || (only_when_stale && !block->stale))
        return;
    block->stale = false;
    if (block->kind == text_kind::page_break) {
        draw_page_break_line(*block->region, true);
        return;
    }
    // One line more at either end, since accents and tails may reach beyond their own.
    const row_range rows = rows_to_draw(*block);
    const int first = std::max(decode_vertical_pixel_position(*block, rows.top) - 1, 0);
    const int last = std::min(decode_vertical_pixel_position(*block, rows.bottom) + 1, text_line_count(*block) - 1);
    redraw_line_range(*block, first, last);
    if (drawing_on_screen())
        draw_editing_marks(*block);
}

void mark_rows_for_redraw(row_range rows) {
    const row_range before = text_editor.redraw_rows.value_or(rows);
    text_editor.redraw_rows = {std::min(before.top, rows.top), std::max(before.bottom, rows.bottom)};
}

void mark_line_for_redraw(int line) {
    mark_lines_for_redraw(line, line);
}

void mark_lines_for_redraw(int first, int last) {
    const line_table& lines = text_editor.cText->lines;
    mark_rows_for_redraw({lines[first].top() - frame_margin, lines[last].bottom() + frame_margin});
}

void mark_all_lines_for_redraw() {
    mark_lines_for_redraw(0, text_line_count(*text_editor.cText) - 1);
}

box inflate_frame_box(const box& bounds) {
    return {bounds.top - frame_margin, bounds.left - frame_margin, bounds.bottom + frame_margin,
            std::max(bounds.right, narrowest_frame) + frame_margin};
}

void redisplay_text_region() {
    text_block& block = *text_editor.cText;
    update_text_region_box(block);
    const box before = std::exchange(text_editor.frame, inflate_frame_box(compute_text_region_box(block)));
    const box after = text_editor.frame;
    mark_frame_change_for_redraw(before, after);
    // Regions move by whole grid steps. Counting from the frame makes a line give back as many as it took.
    if (before.bottom != after.bottom)
        adjust_space_below_paragraph(block, before.bottom, true);
    if (const std::optional<row_range> rows = std::exchange(text_editor.redraw_rows, std::nullopt))
        repaint_text_area(block, {rows->top, after.left, rows->bottom, std::max(before.right, after.right)});
    update_text_caret();
}

void repaint_text_area(const text_block& block, const box& asked) {
    const saved_list_cursor cursor(this_document);
    const saved_draw_origin origin;
    set_origin_for_box(block.region->bounds);
    const box area = with_rule_pixels(asked);
    push_clip_rect(area.top, area.left, area.bottom + 1, area.right + 1);
    const partial_repaint outer = std::exchange(repainting, {&block, {area.top, area.bottom}});
    repaint_box(region_box_to_window(block.region, area));
    repainting = outer;
    // The frame lies outside the region, so the document may have found nothing to paint there.
    set_origin_for_box(block.region->bounds);
    draw_editing_marks(block);
    pop_clip_rect();
}

void erase_text_region(const text_block& block) {
    if (block.kind == text_kind::page_break) {
        draw_page_break_line(*block.region, false);
        return;
    }
    const saved_draw_origin origin;
    set_origin_for_box(block.region->bounds);
    const box bounds = compute_text_region_box(block);
    const box with_outline{bounds.top - 1, bounds.left - 1, bounds.bottom + 1, bounds.right + 1};
    erase_box(&block == text_editor.cText ? text_editor.frame : with_outline, erase_rect);
}

void adjust_space_below_paragraph(const text_block& block, int old_bottom, bool repaint) {
    const int growth = block.lines.back().bottom() - old_bottom;
    if (block.kind != text_kind::paragraph || growth == 0)
        return;
    rcbl_seek(this_document, block.region);
    insert_space_after_current(this_document, growth, repaint);
}

void update_text_caret() {
    if (!text_region_active())
        return;
    const text_block& block = *text_editor.cText;
    const sheet_point caret{block.lines[text_editor.caret.line].baseline, caret_column()};
    const sheet_point at = doc_to_window(get_region_origin(block.region) + caret);
    set_text_position(at.row, at.column);
}

void scroll_caret_into_view() {
    constexpr int margin_fraction = 8;
    const text_block& block = *text_editor.cText;
    const display_line& line = block.lines[text_editor.caret.line];
    const int column = caret_column();
    const box caret = region_box_to_doc(block.region, {line.top(), column, line.bottom(), column});
    const box view = document_at().visible_box;

    const int rows = distance_into_view(caret.top, caret.bottom, view.top, view.bottom);
    const bool column_in_view = view.left <= caret.left && caret.left <= view.right;
    const int margin = column_in_view ? 0 : (view.right - view.left) / margin_fraction;
    const int columns = distance_into_view(caret.left, caret.left, view.left + margin, view.right - margin);
    if (rows != 0 || columns != 0)
        scroll_document(this_document, rows, columns, move_mode::relative);
}

} // namespace solvane
