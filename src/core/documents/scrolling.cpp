// Scrolling the view, and keeping the scroll bars and the page number in step with it.

#include "core/documents/scrolling.h"

#include "core/base/scoped_value.h"
#include "core/base/status_bar.h"
#include "core/documents/document.h"
#include "core/documents/document_windows.h"
#include "core/documents/draw_origin.h"
#include "core/documents/region_images.h"
#include "core/documents/repaint.h"
#include "core/documents/view.h"
#include "core/regions/active_region.h"
#include "core/regions/selection.h"
#include "equation/edit/editor_state.h"
#include "equation/results/output_table.h"
#include "graphics/draw/draw_state.h"
#include "graphics/print/page_breaks.h"
#include "platform/window.h"

#include <algorithm>
#include <cstdlib>

namespace solvane {
namespace {

// A page is shown from just above its boundary, so that the boundary's line is seen.
constexpr int rows_above_page = 2;

// How far a scroll by `wanted` may go from `position` when the regions reach to `extent`.
int limited_scroll(int wanted, int position, int extent, int step) {
    // Upwards the scroll ends at position 0: a wish of -30 from position 10 gives -10.
    if (wanted < 0)
        return std::max(wanted, -position);
    // From position 100 with an extent of 130, a wish of 50 gives 30. At or past the extent the
    // limit is one step instead of zero, so the view can still creep on into empty space.
    return std::min(wanted, position < extent ? extent - position : step);
}

void scroll_leaving_crosshair(sheet_point offset) {
    // Copied by value, because scroll_document shifts the stored crosshair along with the view.
    const sheet_point cross = document_at().cross;
    scroll_document(this_document, offset.row, offset.column, move_mode::relative);
    // Puts the crosshair back at its old sheet position. If that has left the view the move is
    // refused, and the crosshair stays where the scroll carried it.
    if (in_blank_space())
        move_cross(this_document, cross.row, cross.column);
    ++editing.cursor_moved_count;
}

void step_crosshair(sheet_point offset) {
    // A refused move means that the target is outside the view. Scrolling by the same offset then
    // carries the crosshair along, so the step is made either way, within the scrolling limits.
    if (!move_cross(this_document, offset.row, offset.column, move_mode::relative)) {
        const status_mode mode = status_set_mode(status_mode::wait);
        scroll_document(this_document, offset.row, offset.column, move_mode::relative);
        status_set_mode(mode);
    }
    ++editing.cursor_moved_count;
}

void show_page_at(int row) {
    // Editing ends before the view moves, unlike in the row and column scrolls above.
    end_region_editing();
    scroll_document(this_document, row - rows_above_page, 0, move_mode::absolute);
    ++editing.cursor_moved_count;
}

bool is_near_top(int row) {
    // show_page_at stops slightly above a boundary, so "at the boundary" has to mean within one
    // grid step, on either side.
    return std::abs(row - view_top()) < grid_step_y;
}

int direction_outside(int position, int last) {
    if (position < 0)
        return -1;
    return position > last ? 1 : 0;
}

} // namespace

void scroll_document(int doc, int row, int column, move_mode mode) {
    const document_scope scope(doc);
    document_slot& slot = document_at();
    box& visible = slot.visible_box;
    // The corner is copied before `visible`, a reference into the slot, is changed; both the
    // target and the real offset are measured from it.
    const sheet_point corner{visible.top, visible.left};
    const sheet_extent limit = scrollable_extent(doc);
    // These are the furthest places for the view's top left corner. With a limit of 1000 and rows
    // 0 to 299 in view, the last top row is 701, which puts row 1000 at the bottom.
    const box range{.bottom = limit.bottom - (visible.bottom - visible.top),
                    .right = limit.right - (visible.right - visible.left)};
    const sheet_point wanted = sheet_point{row, column} + (mode == move_mode::relative ? corner : sheet_point{});
    // Everything below uses this offset, which is what remains after clamping and not what was
    // asked for. When nothing remains, nothing is painted.
    const sheet_point offset = nearest_point_in(range, wanted) - corner;
    if (offset == sheet_point{})
        return;

    // The view has to move before the window scrolls, since repaint_box turns the uncovered strips
    // into document areas through the new offset.
    visible = moved_by(visible, offset);
    slot.cross = {std::max(slot.cross.row + offset.row, 0), std::max(slot.cross.column + offset.column, 0)};
    // The origin moves against the view: 20 rows further down the sheet, everything is drawn 20
    // rows higher.
    set_draw_origin(get_draw_origin() - offset);
    scroll_document_window(offset.row, offset.column);
    spdsht_reposition(eqn_editor.cursorBoxNode);
    update_scroll_bars(this_document);
    status_set_page(current_page_number(this_document));
    // Comes after the view has moved, so that visibility is judged by the new box.
    discard_invisible_region_images(this_document);
    update_caret_position(this_document);
}

void scroll_rows_limited(int rows) {
    scroll_leaving_crosshair({limited_scroll(rows, view_top(), document_extent(this_document).bottom, grid_step_y), 0});
}

void scroll_cols_limited(int columns) {
    scroll_leaving_crosshair(
        {0, limited_scroll(columns, view_left(), document_extent(this_document).right, grid_step_x)});
}

void scroll_rows(int rows) {
    step_crosshair({rows, 0});
}

void scroll_cols(int columns) {
    step_crosshair({0, columns});
}

sheet_point clamp_point_to_view(int x, int y, bool autoscroll) {
    const box window{.bottom = view_height(this_document) - 1, .right = view_width(this_document) - 1};
    // The last column counts as outside, so that a maximised window can still be scrolled right.
    const sheet_point direction{direction_outside(y, window.bottom), direction_outside(x, window.right - 1)};
    if (autoscroll && direction != sheet_point{}) {
        // Scrolling paints equations that come into view, and in automatic mode that would
        // calculate them. The document counts as manual until the scroll is over.
        const scoped_value no_calculation(document_at().manual_mode, true);
        selection_drag.scrolled = true;
        if (direction.row != 0)
            scroll_rows_limited(2 * grid_step_y * direction.row);
        if (direction.column != 0)
            scroll_cols_limited(2 * grid_step_x * direction.column);
    }
    // Converted after any scrolling, so the result belongs to the moved view. A point left of the
    // window yields the view's first column.
    return window_to_doc(nearest_point_in(window, {y, x}));
}

void scroll_page_up(int pages) {
    if (pages > 0) {
        goto_page(current_page_number(this_document) - pages);
        return;
    }
    const int start = page_start_before(view_top(), 0);
    // With the view already at a boundary, the search would find that same one again; starting a
    // grid step higher finds the page before it.
    show_page_at(is_near_top(start) ? page_start_before(view_top() - grid_step_y, 0) : start);
}

void scroll_page_down(int pages) {
    if (pages > 0) {
        goto_page(current_page_number(this_document) + pages);
        return;
    }
    const int next = page_break_after(view_top(), 0);
    // The same precaution downwards: a boundary only just below the top is the page already shown,
    // so the search goes on from beyond it.
    show_page_at(is_near_top(next) ? page_break_after(view_top() + grid_step_y, 0) : next);
}

void goto_page(int page) {
    const page_range range = document_page_range(this_document);
    // A page outside the document becomes the first or last one: going up 5 from page 2 asks for
    // -3 and shows page 1.
    show_page_at(page_breaks::of_current_document().top_of_page(std::clamp(page, range.first, range.last)));
}

void scroll_document_window(int rows, int columns) {
    // Moved pixels join up with new ones only at full size, and only in steps that dotted lines repeat in.
    const bool seamless = doc_zoom(this_document) == normal_zoom && on_grid({rows, columns});
    // With 300 rows in view, a scroll by 299 still keeps one row of pixels; a scroll by 300 keeps
    // none, and painting everything is the only choice.
    const bool keeps_some =
        std::abs(rows) < view_height(this_document) && std::abs(columns) < view_width(this_document);
    platform::window* window = document_window(this_document);
    if (window == nullptr || !seamless || !keeps_some) {
        refresh_document_view();
        return;
    }
    // The pixels move opposite to the view, hence the minus signs. Strips end one past their last
    // pixel while a box includes its last row and column, hence the -1.
    for (const platform::rect& strip : window->scroll(-columns, -rows, platform::rect_at({}, window->client_size())))
        repaint_box({strip.top, strip.left, strip.bottom - 1, strip.right - 1});
}

void update_scroll_bars(int doc) {
    const document_scope scope(doc);
    const sheet_extent extent = document_extent(this_document);
    set_document_scroll_pos(extent.bottom, view_top(), true);
    set_document_scroll_pos(extent.right, view_left(), false);
}

void set_document_scroll_pos(int total, int position, bool vertical) {
    platform::window* window = document_window(this_document);
    if (window == nullptr || !in_book_window())
        return;
    int thumb = 0;
    // Position 50 of 200 gives a quarter of the range. The division is reached only when total is
    // greater than a positive position, so it cannot be by zero.
    if (position > 0)
        thumb = position >= total ? book_scroll_range : position * book_scroll_range / total;
    const int shown = vertical ? view_height(this_document) : view_width(this_document);
    platform::scroll_bar& bar =
        window->edge_scroll_bar(vertical ? platform::orientation::vertical : platform::orientation::horizontal);
    // The share of the extent that is in view, at most the whole range. An empty document has
    // extent 0, which counts as 1 here.
    bar.set_range(0, book_scroll_range, std::min(shown * book_scroll_range / std::max(total, 1), book_scroll_range));
    bar.set_position(thumb);
}

} // namespace solvane
