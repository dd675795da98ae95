// Finding the active region from the crosshair, and beginning and ending the editing in it.

#include "core/regions/active_region.h"

#include "core/base/messages.h"
#include "core/base/status_bar.h"
#include "core/documents/document.h"
#include "core/documents/draw_origin.h"
#include "core/documents/repaint.h"
#include "core/documents/scrolling.h"
#include "core/documents/view.h"
#include "core/regions/region_drag.h"
#include "core/regions/region_ids.h"
#include "core/regions/region_kind.h"
#include "core/regions/region_list.h"
#include "core/tree/expr_node.h"
#include "graphics/draw/draw_text.h"

namespace solvane {
namespace {

// A region is drawn in front of those it overlaps only while it is edited.
void put_back_among_neighbours(const region_record& region) {
    // One overlapping neighbour is enough: the whole area is repainted at once and the search
    // ends.
    for (const region_record& other : regions_of(this_document)) {
        if (&other != &region && boxes_overlap(other.bounds, region.bounds))
            return repaint_vacated_area(region.bounds);
    }
}

// The editor may remove a region that it leaves empty, which also deactivates it.
void leave_active_region(sheet_point offset) {
    save_text_output_position();
    // A region without data has no editor to tell, but still goes through the rest of the steps.
    if (editing.active_region->data)
        send_region_command(*editing.active_region, command_code::end_editing, {}, offset);
    // Read anew after the command. If the editor removed the region, forget_region() has set this
    // to null, and a pointer taken earlier would refer to freed memory.
    const region_record* const left = editing.active_region;
    if (left != nullptr) {
        if (left->selected)
            highlight_selected_regions();
        draw_anchor_dot(*left);
    }
    // Must come before the repaint, or the region would still count as edited and be drawn in
    // front again.
    set_active_region(nullptr);
    if (left != nullptr)
        put_back_among_neighbours(*left);
    restore_text_output_position();
}

bool may_enter(const region_record& region) {
    if (region.type != region_type::text)
        return true;
    // In a book the reader may edit only annotations, not the author's text.
    if (in_book_window() && !region_is_user_annotation(&region))
        return false;
    if (doc_zoom(this_document) < normal_zoom) {
        status_show_text(message_text(message::cannot_edit_text_at_zoom));
        return false;
    }
    return true;
}

void enter_region(region_record& region, sheet_point offset) {
    // The region is made active first, so that the editor finds the editing state already
    // describing it. The command may end with no region active, hence the test after it.
    set_active_region(&region, offset);
    send_region_command(region, command_code::begin_editing, {}, offset);
    if (editing.active_region != nullptr)
        draw_anchor_dot(*editing.active_region);
}

void follow_crosshair() {
    crosshair_moved_in_editors();

    // Leaving the old region repaints, which snaps the crosshair, so the offset is taken first.
    region_record* const found = find_region_at_cross(this_document);
    const sheet_point offset = found != nullptr ? document_at().cross - anchor_point(found->bounds) : sheet_point{};
    if (editing.active_region != nullptr && editing.active_region != found)
        leave_active_region(editing.insertion_offset);
    if (found == nullptr)
        return;

    rcbl_seek(this_document, found);
    set_origin_for_box(found->bounds);
    // An equation is entered again at the new place; a text follows the mouse by itself.
    if (found == editing.active_region && found->type == region_type::text)
        set_active_region(found, offset);
    else if (may_enter(*found))
        enter_region(*found, offset);
}

// Needs the region's links, so it has to run while the region is still in its list. Removing A
// from a range A to C leaves B to C, and removing C leaves A to B. If the region was the whole
// range, both ends become null.
void take_out_of_marked_range(const region_record& region) {
    const bool is_first = editing.marked_first == &region;
    const bool is_last = editing.marked_last == &region;
    if (is_first)
        editing.marked_first = is_last ? nullptr : region.next;
    if (is_last)
        editing.marked_last = is_first ? nullptr : region.prev;
    // A range with one end missing is emptied altogether, so no half range is left after an end
    // has been removed.
    if ((is_first || is_last) && (editing.marked_first == nullptr || editing.marked_last == nullptr)) {
        editing.marked_first = nullptr;
        editing.marked_last = nullptr;
    }
}

} // namespace

void turn_to_active_region() {
    if (editing.active_region == nullptr)
        return;
    rcbl_seek(this_document, editing.active_region);
    set_origin_for_box(editing.active_region->bounds);
}

bool editing_in_progress(region_type type) {
    if (type == region_type::none)
        return false;
    // This local hides the global `editing` for the rest of the function. A kind without such a
    // function counts as not being edited.
    const auto editing = region_kind_descriptor(type).editing;
    return editing != nullptr && editing();
}

void activate_region_at_cursor() {
    if (editing.cursor_moved_count == 0)
        return;
    // An editor at work keeps its region wherever the crosshair is. The count stays raised on this
    // path, so a later call, once the editor is done, still follows the crosshair.
    if (editing_in_progress(editing.active_region_type)) {
        turn_to_active_region();
        return;
    }
    follow_crosshair();
    // Cleared last, because leaving an emptied region can raise the count through forget_region(),
    // and the crosshair has been dealt with by then.
    editing.cursor_moved_count = 0;
}

bool end_region_editing() {
    if (editing.active_region == nullptr)
        return false;
    leave_active_region({});
    return true;
}

region_record* leave_and_find_active_region() {
    // Only compared, never followed: the region may be freed when its editing ends. Finding its
    // address in the list shows that it is still there.
    const region_record* const left = editing.active_region;
    end_region_editing();
    for (region_record& region : regions_of(this_document)) {
        if (&region == left)
            return &region;
    }
    return nullptr;
}

void move_cursor_to_point(int row, int column) {
    // Up to three tries: in the present view, after scrolling to two font heights above the row
    // (row 500 with a height of 20 scrolls to 460), and after bringing the point itself into view.
    if (!move_cross_unsnapped(this_document, row, column)) {
        scroll_document(this_document, row - 2 * font_height(), 0, move_mode::absolute);
        // Scrolling leaves the crosshair on the grid, which may lie just outside the region at the point.
        if (!move_cross_unsnapped(this_document, row, column)) {
            scroll_box_into_view(box_at({row, column}));
            move_cross_unsnapped(this_document, row, column);
        }
    }
    // Without this activate_region_at_cursor() could find the count at 0 and return at once.
    ++editing.cursor_moved_count;
    activate_region_at_cursor();
}

void set_active_region(region_record* region, sheet_point offset) {
    // Setting the same region again, as happens when only the offset changes, must not lose the
    // rows counted so far.
    if (region != editing.active_region)
        editing.rows_brought_down = 0;
    editing.active_region = region;
    editing.active_region_type = region_type_of(region);
    editing.active_region_data = region_data_of(region);
    editing.insertion_offset = offset;
    // With no region the box keeps the place of the last active one.
    if (region != nullptr)
        editing.active_region_box = region->bounds;
}

bool is_empty_active_equation(const region_record& region) {
    return &region == editing.active_region &&
           node_is(equation_top_expression(region.data.equation()), node_kind::null);
}

void forget_region(const region_record& region) {
    if (editing.active_region == &region) {
        set_active_region(nullptr);
        // Makes the next activation look again at what lies under the crosshair, even if it has
        // not moved.
        ++editing.cursor_moved_count;
    }
    if (editing.mark_anchor == &region)
        editing.mark_anchor = nullptr;
    if (region.selected)
        cancel_region_drag();
    take_out_of_marked_range(region);
}

sheet_point get_region_origin(const region_record* region) {
    return region != nullptr ? anchor_point(region->bounds) : sheet_point{};
}

box region_box_to_doc(const region_record* region, const box& relative) {
    // Without a region the origin is a zero point, so the box comes back unmoved.
    return moved_by(relative, get_region_origin(region));
}

box region_box_to_window(const region_record* region, const box& relative) {
    return doc_to_window(region_box_to_doc(region, relative));
}

} // namespace solvane
