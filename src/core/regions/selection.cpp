// Selecting with the mouse: the rubber band, clicks with Shift and Ctrl, and drags inside the
// active region.

#include "core/regions/selection.h"

#include "core/documents/document.h"
#include "core/documents/draw_origin.h"
#include "core/documents/repaint.h"
#include "core/documents/scrolling.h"
#include "core/documents/view.h"
#include "core/regions/active_region.h"
#include "core/regions/marked_regions.h"
#include "core/regions/region_ids.h"
#include "core/regions/region_kind.h"
#include "core/regions/region_list.h"
#include "graphics/draw/draw_marks.h"

#include <algorithm>

namespace solvane {
namespace {

// A step of a drag inside the active region.
void drag_inside(region_record& region, drag_phase phase, sheet_point previous) {
    set_origin_for_box(region.bounds);
    // A kind whose descriptor has no drag handler ignores the step.
    if (const auto drag = region_kind_descriptor(region.type).drag)
        drag(region, phase, previous);
}

// The region in which the drag began; null for a rubber band, or when editing has ended since.
region_record* dragged_region() {
    // The mode set by drag_begin must still agree with the type of the active region. After a
    // change of region type the result is null, and the rest of the drag does nothing.
    const bool in_equation =
        selection_drag.mode == selection_mode::inside_equation && editing.active_region_type == region_type::equation;
    const bool in_text = selection_drag.mode == selection_mode::text && editing.active_region_type == region_type::text;
    return in_equation || in_text ? editing.active_region : nullptr;
}

// The pointer is pulled into the region twice: once before it is clamped to the view, so that a
// pointer far outside aims no further than the region's edge, and once after, since the clamped
// point may lie outside the region again.
void track_inside_region(region_record& region, int x, int y) {
    const sheet_point wanted = doc_to_window(nearest_point_in(region.bounds, window_to_doc(sheet_point{y, x})));
    // Saved before current is overwritten, because the handler is given both ends of the step.
    const sheet_point previous = selection_drag.current;
    const sheet_point point = nearest_point_in(region.bounds, clamp_point_to_view(wanted.column, wanted.row, true));
    selection_drag.current = point;
    drag_inside(region, drag_phase::move, previous);
}

// Inverting the same rectangle twice restores the screen, so this both draws and erases. It erases
// properly only while start and current are still those with which the band was drawn.
void toggle_band() {
    const sheet_point start = selection_drag.start;
    const sheet_point end = selection_drag.current;
    xor_rect_doc(start.column, start.row, end.column, end.row);
    selection_drag.band_drawn = !selection_drag.band_drawn;
}

void erase_band() {
    // Without the test, a call with no band on the screen would draw one.
    if (selection_drag.band_drawn)
        toggle_band();
}

// The drag may run in any direction, so the corners are sorted. From row 40, column 10 to row 12,
// column 30 the box has top 12, left 10, bottom 40 and right 30, with its anchor at the top left.
box drag_rect_box() {
    const auto [top, bottom] = std::minmax(selection_drag.start.row, selection_drag.current.row);
    const auto [left, right] = std::minmax(selection_drag.start.column, selection_drag.current.column);
    return {top, left, bottom, right, top, left};
}

void track_rubber_band(int x, int y) {
    // Must come before current changes, or the old outline would stay on the screen.
    erase_band();
    selection_drag.current = clamp_point_to_view(x, y, true);
    const box band = drag_rect_box();
    // Every region is tested anew at each step, so one that the shrinking band no longer touches
    // loses its highlight.
    for (region_record& region : regions_of(this_document)) {
        if (boxes_overlap(region.bounds, band))
            highlight_region(region);
        else
            unhighlight_region(region);
    }
    fit_marked_range();
    toggle_band();
}

void xor_shape_doc(void (*draw)(int, int, int, int), int x1, int y1, int x2, int y2) {
    // The parameters come as x and y, but a sheet_point takes the row first; the drawing function
    // then gets the column first again.
    const sheet_point from = doc_to_window(sheet_point{y1, x1});
    const sheet_point to = doc_to_window(sheet_point{y2, x2});
    draw(from.column, from.row, to.column, to.row);
}

} // namespace

void drag_begin(int x, int y) {
    unmark_regions();
    // Leaves the mode at none, so after the return for negative coordinates drag_track and
    // drag_end find nothing to do.
    reset_selection_drag();
    if (x < 0 || y < 0)
        return;

    region_record* const region = editing.active_region;
    // Without an active region the band starts at the crosshair, and x and y serve only for the
    // test above.
    selection_drag.start = region != nullptr ? window_to_doc(sheet_point{y, x}) : document_at().cross;
    selection_drag.current = selection_drag.start;
    if (region == nullptr) {
        selection_drag.mode = selection_mode::rubber_band;
    } else {
        selection_drag.mode =
            region->type == region_type::equation ? selection_mode::inside_equation : selection_mode::text;
        // On the press there is no earlier point, so the handler gets the start as the previous
        // one.
        drag_inside(*region, drag_phase::down, selection_drag.current);
    }
}

void drag_track(int x, int y) {
    if (selection_drag.mode == selection_mode::rubber_band)
        track_rubber_band(x, y);
    else if (region_record* region = dragged_region())
        track_inside_region(*region, x, y);
}

void drag_end() {
    region_record* const region = dragged_region();
    if (selection_drag.mode == selection_mode::rubber_band) {
        // Only the outline goes. The highlighted regions and the rubber band mode stay, so
        // rubber_band_select can still act on a click that follows.
        erase_band();
    } else if (region != nullptr) {
        drag_inside(*region, drag_phase::up, selection_drag.current);
    }
}

void rubber_band_select(sheet_point document_point, bool with_ctrl) {
    if (selection_drag.mode != selection_mode::rubber_band)
        return;
    selection_drag.current = document_point;
    // The hit test takes a box, so the clicked point is turned into a small one there.
    const box click = moved_by(placeholder_box(1), document_point);
    region_record* const clicked = region_at_box(this_document, click);
    if (clicked == nullptr)
        return;

    if (with_ctrl) {
        extend_marked_range(clicked);
        mark_regions();
        return;
    }
    if (clicked->selected)
        unhighlight_region(*clicked);
    else
        highlight_region(*clicked);
    // A toggle may add or drop a region at either end of the marked range, so the range is fitted
    // again.
    fit_marked_range();
}

void set_drag_mode_rubber_band() {
    selection_drag.mode = selection_mode::rubber_band;
}

void reset_selection_drag() {
    // Resets every field to its default, the mode to none included, and draws nothing.
    selection_drag = {};
}

bool selection_has_author_region() {
    // When no region is being dragged, region_is_authors is handed null and so must accept it.
    return region_is_authors(dragged_region()) || std::ranges::any_of(marked_regions(), region_is_authors);
}

void xor_rect_doc(int x1, int y1, int x2, int y2) {
    xor_shape_doc(xor_rectangle, x1, y1, x2, y2);
}

void xor_ellipse_doc(int x1, int y1, int x2, int y2) {
    xor_shape_doc(xor_ellipse, x1, y1, x2, y2);
}

void xor_line_doc(int x1, int y1, int x2, int y2) {
    xor_shape_doc(xor_line, x1, y1, x2, y2);
}

} // namespace solvane
