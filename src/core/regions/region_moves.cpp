// Moving and reshaping regions, and inserting vertical space.

#include "core/regions/region_moves.h"

#include "core/base/messages.h"
#include "core/base/status_bar.h"
#include "core/documents/document.h"
#include "core/documents/draw_origin.h"
#include "core/documents/repaint.h"
#include "core/documents/view.h"
#include "core/files/worksheet_file.h"
#include "core/regions/active_region.h"
#include "core/regions/marked_regions.h"
#include "core/regions/region_kind.h"
#include "core/regions/region_list.h"
#include "graphics/print/page_layout.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace solvane {
namespace {

// Insert Lines may push the lowest region this far past the row limit.
constexpr int room_below_limit = 24;

static_assert(grid_step_x == grid_step_y, "columns are rounded like rows");

int round_offset(int offset) {
    return offset > 0 ? round_up_to_grid(offset) : -round_down_to_grid(-offset);
}

void move_from(region_record& first, sheet_point offset) {
    for (region_record& region : region_range{first.next})
        region.bounds = moved_by(region.bounds, offset);
    set_region_box(first, moved_by(first.bounds, offset));
}

// A region after `first` may be taller, and so start higher.
int highest_top_from(region_record& first) {
    int top = first.bounds.top;
    for (const region_record& region : region_range{&first})
        top = std::min(top, region.bounds.top);
    return top;
}

void repaint_below(int list, int row) {
    if (row_has_region(list, row))
        refresh_document_view();
    else
        repaint_from_row(row);
}

region_record* first_region_from_row(int row) {
    for (region_record& region : regions_of(this_document)) {
        if (region.bounds.anchor_row >= row)
            return &region;
    }
    return nullptr;
}

// How far a region must go down to clear all of the earlier ones that it overlaps.
int rows_to_clear(box bounds, const std::vector<box>& earlier) {
    int rows = 0;
    for (bool moved = true; moved;) {
        moved = false;
        for (const box& other : earlier) {
            if (!boxes_overlap(bounds, other))
                continue;
            const int step = round_up_to_grid(other.bottom - bounds.top + 1);
            move_box(step, 0, bounds);
            rows += step;
            moved = true;
        }
    }
    return rows;
}

std::vector<box> boxes_before(const region_record& region) {
    std::vector<box> boxes;
    for (const region_record& other : regions_of(this_document)) {
        if (&other == &region)
            break;
        boxes.push_back(other.bounds);
    }
    return boxes;
}

// How far a region of this box must go down to be seen below the top of the page: past the overhang, rounded to the
// grid, and then as far as a file's overlapping regions are parted, so that it lands on none of the regions before it.
// One that it overlaps where it stands is not one it comes down onto: an edit may widen a region onto any other, and
// the region being edited stays where it is as it does anywhere on the page.
int rows_into_sight(const region_record& region, const box& bounds) {
    if (bounds.top >= 0)
        return 0;
    const int rows = round_up_to_grid(-bounds.top);
    std::vector<box> earlier = boxes_before(region);
    std::erase_if(earlier, [&](const box& other) { return boxes_overlap(bounds, other); });
    return rows + rows_to_clear(offset_box(rows, 0, bounds), earlier);
}

void note_moved_into_sight() {
    if (!worksheet_reading.reading_file)
        mark_document_changed();
    repaint_view_as_it_is();
}

// A region that has grown above the top of the page could never be seen there, nor scrolled to. It goes down until it
// fits, and takes the regions after it along, as inserting space would. The active region is measured from where it
// stood before it came down: as it shrinks again, by an undo or by an edit, it and those after it go back up as far,
// and they come down again with a redo. Every edit, paste and undo of every kind sets its box here, so none is left
// out. An empty equation that is being edited needs no room, as the blank space where it began: an undo that empties
// a new one takes it and those after it back to where it began, and the redo brings them down again. Popup contents
// are lowered as a whole once they are read. A file that is opened is taken as it was read, as when its overlapping
// regions are parted; whoever pastes or inserts one marks the document changed.
void keep_below_page_top(region_record& region) {
    if (region.list != &rcbl_of(this_document) || current_document() == scratch_document_index())
        return;
    const bool active = &region == editing.active_region;
    const int brought_down = active ? editing.rows_brought_down : 0;
    if (region.bounds.top >= 0 && brought_down == 0)
        return;
    const int needed =
        is_empty_active_equation(region) ? 0 : rows_into_sight(region, offset_box(-brought_down, 0, region.bounds));
    const int rows = needed - brought_down;
    if (rows == 0 || rcbl_last_record(this_document)->bounds.anchor_row + rows > largest_coordinate)
        return;
    move_from(region, {rows, 0});
    if (active)
        editing.rows_brought_down += rows;
    note_moved_into_sight();
}

// The active region that its editor leaves empty goes, and what it had brought down goes back up.
void take_back_from_sight(const region_record& region) {
    if (&region != editing.active_region || editing.rows_brought_down == 0)
        return;
    if (region.next != nullptr)
        move_from(*region.next, {-editing.rows_brought_down, 0});
    editing.rows_brought_down = 0;
    note_moved_into_sight();
}

} // namespace

void insert_space(int list, int rows, bool repaint, int acting_row) {
    region_record* const first = rcbl_current(list);
    rows = round_offset(rows);
    if (first == nullptr || rows == 0)
        return;
    if (first->bounds.top + rows < 0 && rows < 0)
        return;
    if (rows < 0 && first->bounds.anchor_row + rows < acting_row)
        return;
    if (rcbl_last_record(list)->bounds.anchor_row + rows > largest_coordinate)
        return;

    const int highest_change = highest_top_from(*first) + std::min(rows, 0);
    move_from(*first, {rows, 0});
    if (repaint)
        repaint_below(list, highest_change - 1);
    check_regions_on_grid();
}

void insert_space_after_current(int list, int rows, bool repaint) {
    const saved_list_cursor cursor(list);
    if (rcbl_next(list))
        insert_space(list, rows, repaint, -1);
}

void insert_space_at_row(int rows, int row) {
    if (rcbl_is_empty(this_document))
        return;
    mark_document_changed();
    region_record* const first = first_region_from_row(row);
    if (first == nullptr)
        return;
    const saved_list_cursor cursor(this_document);
    rcbl_seek(this_document, first);
    insert_space(this_document, rows, !worksheet_reading.reading_file, row);
}

int line_editing_row() {
    return editing.active_region != nullptr ? editing.active_region->bounds.anchor_row + 1 : cross_row();
}

int rows_below_regions() {
    const region_record* last = rcbl_last_record(this_document);
    if (last == nullptr || line_editing_row() >= last->bounds.anchor_row)
        return 0;
    const int room = document_at().row_limit + room_below_limit - document_extent(this_document).bottom;
    return std::max(room, 0) / grid_step_y;
}

int rows_to_next_region() {
    const int row = line_editing_row();
    const region_record* next = first_region_from_row(row);
    return next != nullptr ? (next->bounds.anchor_row - row) / grid_step_y : 0;
}

void relocate_regions(std::span<const region_move> moves) {
    {
        // What used the regions where they were must be calculated again, too.
        const region_change_batch old_places;
        for (const region_move& move : moves)
            invalidate_placed_region(*move.region);
    }
    for (const region_move& move : moves)
        rcbl_unlink(move.region);
    for (const region_move& move : moves) {
        move.region->bounds = moved_by(move.region->bounds, move.offset);
        rcbl_insert(this_document, move.region);
    }
    fit_marked_range();
    region_order_changed();
    {
        const region_change_batch new_places;
        for (const region_move& move : moves)
            invalidate_placed_region(*move.region);
    }
    rcbl_seek(this_document, editing.active_region);
    mark_document_changed();
    refresh_document_view();
}

void shift_marked_right_of_zero() {
    const std::optional<box> area = marked_regions_box();
    if (!area || area->left >= 0)
        return;
    const sheet_point offset{0, round_offset(-area->left)};
    for (region_record* region : marked_regions())
        set_region_box(*region, moved_by(region->bounds, offset));
}

bool shift_regions_horizontally(int list, int columns) {
    const std::optional<box> area = regions_bounding_box(list);
    if (!area)
        return true;
    if (columns == 0 || area->left + columns < 0)
        return false;
    move_from(*rcbl_first_record(list), {0, columns});
    return true;
}

void replace_region_data(region_record* region, region_data data, const box& shape) {
    if (region == nullptr)
        return;
    region->data = data;
    if (!data) {
        take_back_from_sight(*region);
        remove_region(region);
        return;
    }
    region->bounds = moved_by(shape, anchor_point(region->bounds) - anchor_point(shape));
    if (region == editing.active_region)
        editing.active_region_data = data;
    keep_below_page_top(*region);
}

void push_equations_off_page_breaks() {
    const int length = page_length();
    if (length <= 0)
        return;
    int page_base = 0;
    int pushed = 0; // a push takes all later regions along
    for (region_record& region : regions_of(this_document)) {
        box& bounds = region.bounds;
        move_box(pushed, 0, bounds);
        if (is_hard_page_break(region))
            page_base = bounds.top;
        const int top = bounds.top - page_base;
        const int bottom = bounds.bottom - page_base;
        if (region.type == region_type::equation && bottom - top < length && top / length != bottom / length) {
            const int push = length - top % length;
            move_box(push, 0, bounds);
            pushed += push;
        }
    }
}

void separate_overlapping_regions(int list) {
    std::vector<box> earlier;
    int pushed = 0; // a push takes all later regions along
    for (region_record& region : regions_of(list)) {
        pushed += rows_to_clear(offset_box(pushed, 0, region.bounds), earlier);
        move_box(pushed, 0, region.bounds);
        earlier.push_back(region.bounds);
    }
    if (pushed == 0 || worksheet_reading.reading_file)
        return;
    refresh_document_view();
    set_origin_for_box(*rcbl_current_box(list));
}

void check_regions_on_grid() {
    for (const region_record& region : regions_of(this_document)) {
        if (!on_grid(anchor_point(region.bounds))) {
            status_show_message(message::region_not_on_grid);
            return;
        }
    }
}

bool row_has_region(int list, int row) {
    const box line{row, 0, row, std::numeric_limits<int>::max(), row, 0};
    return region_at_box(list, line) != nullptr;
}

} // namespace solvane
