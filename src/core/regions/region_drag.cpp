// Moving and resizing the selected regions with the mouse. While the button is down only inverting
// outlines move; the regions follow on the drop.

#include "core/regions/region_drag.h"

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
#include "core/regions/region_moves.h"
#include "core/regions/selection.h"
#include "graphics/print/page_layout.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace solvane {
namespace {

// A point this near a region's right or bottom edge grabs that border.
constexpr int border_width = 4;

struct region_drag_state {
    int document = no_document;
    std::vector<region_record*> movable; // the selected regions but for a book author's, in list order
    box reach{};                         // their union, as far as it limits the move
    region_record* grabbed = nullptr;    // the one that a resize works on
    std::vector<box> outlines;           // those on the screen now, in document coordinates
};

region_drag_state drag;

bool dragging() {
    return drag.document == current_document() && !drag.movable.empty();
}

void invert_outlines() {
    for (const box& outline : drag.outlines) {
        if (boxes_overlap(outline, document_at().visible_box))
            xor_rect_doc(outline.left, outline.top, outline.right, outline.bottom);
    }
}

void erase_outlines() {
    invert_outlines();
    drag.outlines.clear();
}

// The first step of a drag takes the frames away: the outlines stand for them from then on.
void prepare_tracking_step() {
    if (drag.outlines.empty())
        unhighlight_selected_regions();
    erase_outlines();
}

box reach_of(const std::vector<region_record*>& regions) {
    box reach = regions.front()->bounds;
    for (const region_record* region : regions)
        reach = union_box(reach, region->bounds);
    reach.top = round_down_to_grid(reach.top);
    reach.left = round_down_to_grid(reach.left);
    reach.bottom = std::min(reach.bottom, document_at().row_limit);
    reach.right = std::min(reach.right, document_at().column_limit);
    return reach;
}

// Keeps the regions between the page's top left corner and the document's limits.
sheet_point clamp_move_offset(sheet_point offset) {
    const document_slot& doc = document_at();
    const box allowed{.top = -drag.reach.top,
                      .left = page_get_origin_x(this_document) - drag.reach.left,
                      .bottom = doc.row_limit - drag.reach.bottom,
                      .right = doc.column_limit - drag.reach.right};
    return nearest_point_in(allowed, offset);
}

// The offset that puts the first of the regions on the grid.
sheet_point offset_on_grid(sheet_point offset) {
    const sheet_point anchor = anchor_point(drag.movable.front()->bounds);
    return snap_to_grid(anchor + offset) - anchor;
}

sheet_point offset_for(const region_record& region, sheet_point offset) {
    return {offset.row, spans_page(region) ? 0 : offset.column};
}

region_resizing resizing_of(region_record& region) {
    const auto resizing = region_kind_descriptor(region.type).resizing;
    return resizing != nullptr ? resizing(region) : region_resizing{};
}

// The grabbed region's box with its border at a window point.
box resized_box(sheet_point window_point, drag_hit border, bool autoscroll) {
    const sheet_point start = doc_to_window(selection_drag.start);
    const int x = border == drag_hit::height ? start.column : window_point.column;
    const int y = border == drag_hit::width ? start.row : window_point.row;
    sheet_point growth = clamp_point_to_view(x, y, autoscroll) - selection_drag.start;

    if (resizing_of(*drag.grabbed).keeps_aspect) {
        const int both = border == drag_hit::width    ? growth.column
                         : border == drag_hit::height ? growth.row
                                                      : std::max(growth.row, growth.column);
        growth = {both, both};
    }
    box bounds = drag.grabbed->bounds;
    bounds.right = std::max(bounds.right + growth.column, bounds.left + grid_step_x);
    bounds.bottom = std::max(bounds.bottom + growth.row, bounds.top + grid_step_y);
    return bounds;
}

drag_hit hit_in_region(region_record& region, sheet_point point) {
    const region_resizing resizing = resizing_of(region);
    const bool near_right = resizing.width && region.bounds.right - point.column < border_width;
    const bool near_bottom = resizing.height && region.bounds.bottom - point.row < border_width;
    if (!(near_right || near_bottom))
        return drag_hit::move;
    if (near_right && near_bottom)
        return drag_hit::both;
    return near_right ? drag_hit::width : drag_hit::height;
}

region_record* selected_region_at(sheet_point point) {
    for (region_record* region : marked_regions()) {
        if (box_holds(region->bounds, point))
            return region;
    }
    return nullptr;
}

} // namespace

drag_hit resize_hit_test(int x, int y) {
    const sheet_point point = window_to_doc(sheet_point{y, x});
    region_record* const region = selected_region_at(point);
    return region != nullptr ? hit_in_region(*region, point) : drag_hit::none;
}

void move_begin(int x, int y, bool moving) {
    cancel_region_drag();
    selection_drag.start = window_to_doc(sheet_point{y, x});
    selection_drag.scrolled = false;

    drag.movable = marked_regions();
    std::erase_if(drag.movable, region_is_authors);
    if (drag.movable.empty())
        return;
    drag.document = current_document();
    drag.reach = reach_of(drag.movable);
    drag.grabbed = selected_region_at(selection_drag.start);
    selection_drag.moving = moving;
}

void move_track(int x, int y, bool autoscroll) {
    if (!dragging())
        return;
    prepare_tracking_step();
    const sheet_point offset = clamp_move_offset(clamp_point_to_view(x, y, autoscroll) - selection_drag.start);
    for (const region_record* region : marked_regions()) {
        const sheet_point own_offset = region_is_authors(region) ? sheet_point{} : offset_for(*region, offset);
        drag.outlines.push_back(moved_by(region->bounds, own_offset));
    }
    invert_outlines();
}

void move_drop(int x, int y) {
    if (!dragging())
        return;
    const sheet_point wanted = snap_to_grid(clamp_point_to_view(x, y, false) - selection_drag.start);
    std::vector<region_move> moves;
    if (wanted != sheet_point{}) {
        const sheet_point offset = offset_on_grid(clamp_move_offset(wanted));
        for (region_record* region : drag.movable)
            moves.push_back({region, offset_for(*region, offset)});
    }
    cancel_region_drag();
    if (moves.empty())
        highlight_selected_regions();
    else
        relocate_regions(moves);
}

void resize_track(int x, int y, drag_hit border) {
    if (!dragging() || drag.grabbed == nullptr)
        return;
    prepare_tracking_step();
    drag.outlines.push_back(resized_box({y, x}, border, true));
    invert_outlines();
}

void resize_drop(int x, int y, drag_hit border) {
    if (!dragging() || drag.grabbed == nullptr)
        return;
    region_record& region = *drag.grabbed;
    const box bounds = resized_box({y, x}, border, false);
    cancel_region_drag();

    mark_document_changed();
    rcbl_seek(this_document, &region);
    set_origin_for_box(region.bounds);
    if (const auto resize = region_kind_descriptor(region.type).resize)
        resize(region, bounds);
    refresh_document_view();
}

void cancel_region_drag() {
    if (dragging())
        erase_outlines();
    drag = {};
    selection_drag.moving = false;
}

} // namespace solvane
