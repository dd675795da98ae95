// Moving the crosshair: to points, out of regions and to regions, scrolling when it would leave the view.

#include "core/documents/scrolling.h"

#include "core/documents/document.h"
#include "core/documents/draw_origin.h"
#include "core/documents/view.h"
#include "core/regions/active_region.h"
#include "core/regions/region_list.h"
#include "equation/edit/cursor.h"
#include "graphics/draw/draw_text.h"

#include <algorithm>

namespace solvane {
namespace {

sheet_point target_point(int doc, int row, int column, move_mode mode) {
    const sheet_point point{row, column};
    return mode == move_mode::relative ? document_at(doc).cross + point : point;
}

void set_caret_at_crosshair(int doc) {
    const sheet_point cross = document_at(doc).cross;
    set_text_position(cross.row + view_row_offset(doc), cross.column + view_col_offset(doc));
}

bool place_crosshair(int doc, sheet_point point) {
    if (!box_holds(document_at(doc).visible_box, point))
        return false;
    clear_eqn_cursor();
    document_at(doc).cross = point;
    set_caret_at_crosshair(doc);
    return true;
}

// The first row or column to show so that a span is centred, or starts the view if it does not fit.
int centred_start(int first, int last, int room) {
    const int spare = room + first - last;
    return spare >= 0 ? first - spare / 2 : first;
}

int top_showing(const box& bounds) {
    if (bounds.anchor_row >= view_top() && bounds.anchor_row <= view_bottom())
        return view_top();
    const int height = view_height(this_document);
    if (bounds.anchor_row - bounds.top >= height)
        return bounds.anchor_row + 2 * grid_step_y - height;
    return centred_start(bounds.top, bounds.bottom, height);
}

int left_showing(const box& bounds) {
    if (bounds.left >= view_left() && bounds.left <= view_right())
        return view_left();
    return centred_start(bounds.left, bounds.right, view_width(this_document));
}

void step_out_of_region(sheet_point target) {
    move_cross_scrolling(target);
    ++editing.cursor_moved_count;
}

void goto_region(region_record* region) {
    if (region == nullptr)
        return;
    rcbl_seek(this_document, region);
    scroll_box_into_view(region->bounds);
}

} // namespace

bool move_cross(int doc, int row, int column, move_mode mode) {
    return place_crosshair(doc, snap_to_grid(target_point(doc, row, column, mode)));
}

bool move_cross_unsnapped(int doc, int row, int column, move_mode mode) {
    return place_crosshair(doc, target_point(doc, row, column, mode));
}

bool move_cross_scrolling(sheet_point target) {
    target = snap_to_grid({std::max(target.row, 0), std::max(target.column, 0)});
    if (place_crosshair(this_document, target))
        return true;
    const sheet_point beyond = target - nearest_point_in(document_at().visible_box, target);
    scroll_document(this_document, beyond.row, beyond.column, move_mode::relative);
    return place_crosshair(this_document, target);
}

bool clamp_crosshair(int doc, int row, int column) {
    document_slot& slot = document_at(doc);
    box room = slot.visible_box;
    room.top += grid_step_y;
    room.bottom -= grid_step_y;
    room.right -= grid_step_x;
    slot.cross = nearest_point_in(room, {row, column});
    return slot.cross != sheet_point{row, column};
}

void update_caret_position(int doc) {
    document_slot& slot = document_at(doc);
    slot.cross = snap_to_grid(slot.cross);
    set_caret_at_crosshair(doc);
}

void cross_up() {
    if (const region_record* region = editing.active_region)
        step_out_of_region({region->bounds.top - grid_step_y, region->bounds.left});
    else
        scroll_rows(-grid_step_y);
}

void cross_down() {
    if (const region_record* region = editing.active_region)
        step_out_of_region({region->bounds.bottom + grid_step_y, region->bounds.left});
    else
        scroll_rows(grid_step_y);
}

void cross_left() {
    if (const region_record* region = editing.active_region)
        step_out_of_region({region->bounds.anchor_row, region->bounds.left - grid_step_x});
    else
        scroll_cols(-grid_step_x);
}

void cross_right() {
    if (const region_record* region = editing.active_region)
        step_out_of_region({region->bounds.anchor_row, region->bounds.right + 2 * grid_step_x});
    else
        scroll_cols(grid_step_x);
}

void move_cross_from_region(int rows, int columns) {
    const region_record* region = rcbl_current(this_document);
    if (region == nullptr)
        return;
    move_cross_scrolling(anchor_point(region->bounds) + sheet_point{rows, columns});
    set_origin_for_box(region->bounds);
}

bool scroll_box_into_view(const box& bounds) {
    const sheet_point anchor = anchor_point(bounds);
    if (move_cross(this_document, anchor.row, anchor.column))
        return true;
    scroll_document(this_document, top_showing(bounds), left_showing(bounds), move_mode::absolute);
    if (move_cross(this_document, anchor.row, anchor.column))
        return true;
    scroll_document(this_document, anchor.row - grid_step_y, anchor.column - grid_step_x, move_mode::absolute);
    return move_cross(this_document, anchor.row, anchor.column);
}

void goto_region_before(int row, int column) {
    const box point = box_at({row, column});
    region_record* region = rcbl_last_record(this_document);
    while (region != nullptr && region->prev != nullptr && !box_precedes(region->bounds, point))
        region = region->prev;
    goto_region(region);
}

void goto_region_after(int row, int column) {
    const box point = box_at({row, column});
    region_record* region = rcbl_first_record(this_document);
    while (region != nullptr && region->next != nullptr && !box_precedes(point, region->bounds))
        region = region->next;
    goto_region(region);
}

void goto_first_region() {
    if (rcbl_is_empty(this_document)) {
        scroll_document(this_document, 0, 0, move_mode::absolute);
        move_cross(this_document, home_position.row, home_position.column);
    }
    goto_region(rcbl_first_record(this_document));
}

void goto_last_region() {
    goto_region(rcbl_last_record(this_document));
}

} // namespace solvane
