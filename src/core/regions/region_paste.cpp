// Pasting region buffers and pictures at the crosshair.

#include "core/regions/region_paste.h"

#include "core/base/memory.h"
#include "core/base/messages.h"
#include "core/base/stream.h"
#include "core/documents/document.h"
#include "core/documents/repaint.h"
#include "core/documents/scrolling.h"
#include "core/documents/view.h"
#include "core/files/file_version.h"
#include "core/files/header_records.h"
#include "core/files/region_records.h"
#include "core/regions/active_region.h"
#include "core/regions/marked_regions.h"
#include "core/regions/region_kind.h"
#include "core/regions/region_list.h"
#include "core/regions/region_moves.h"
#include "core/regions/selection.h"
#include "graphics/print/page_layout.h"

#include <algorithm>

namespace solvane {
namespace {

// Clears the old marks first, so that after the read the marked range holds just what was pasted;
// the cut, the shift and the invalidation below all work on that range. An empty range returns
// false before the document is marked changed.
bool paste_records(stream& in, const worksheet_header& header, sheet_point position) {
    const file_version_scope version(header.version);
    unmark_regions();
    region_reader reader(in, region_reader::purpose::paste, position);
    reader.read_remaining_records();
    forget_region_cursors();
    region_order_changed();

    // Running short of memory takes the paste back by a cut; the test of marked_first that follows
    // then decides whether there is still anything to report.
    if (reader.lost_text_region() || memory_reserves_low()) {
        show_error_message(message::out_of_memory_pasting);
        cut_marked_region();
    }
    if (editing.marked_first == nullptr)
        return false;

    // Must come before the invalidation, so that the regions are announced where they finally
    // stand.
    shift_marked_right_of_zero();
    const region_change_batch batch;
    for (region_record* region : marked_regions())
        invalidate_placed_region(*region);
    mark_document_changed();
    return true;
}

// Tall popup contents reach above their anchor row, and the popup window does not scroll up.
void lower_into_view() {
    if (const std::optional<box> contents = regions_bounding_box(this_document); contents && contents->top < 0) {
        // insert_space moves the current region and those after it, so the first one is made
        // current to take the whole list along. With a top of -5 the offset is grid_step_y + 5,
        // rounded up to the grid, which leaves the highest region at least one grid step below the
        // top.
        rcbl_first(this_document);
        insert_space(this_document, grid_step_y - contents->top, false, -1);
    }
}

} // namespace

bool paste_region_file(stream& in) {
    const std::optional<worksheet_header> header = open_region_buffer(in);
    // Near the left edge the regions are pushed right, so that none of them falls off the sheet.
    return header && paste_records(in, *header, {cross_row(), std::max(cross_col(), header->left)});
}

// The column is not raised to the header's left here; paste_records still shifts the regions when
// one gets a negative left edge.
bool paste_region_file_at(stream& in, sheet_point position) {
    const std::optional<worksheet_header> header = open_region_buffer(in);
    return header && paste_records(in, *header, position);
}

void show_pasted_regions() {
    repaint_current_document();
    // rubber_band_select ignores clicks in any other mode, so this lets the user change the new
    // selection at once.
    set_drag_mode_rubber_band();
    if (editing.marked_first != nullptr && in_blank_space())
        scroll_box_into_view(editing.marked_first->bounds);
}

region_record* add_marked_region(const box& bounds, region_type type) {
    region_record* region = add_region(this_document, bounds, type, nullptr);
    extend_marked_range(region);
    return region;
}

region_record* add_text_region_at_cross() {
    return add_marked_region(box_at({cross_row(), page_get_origin_x(this_document)}), region_type::text);
}

void make_nested_region_list(stream& in) {
    region_record* region = rcbl_current(this_document);
    if (region == nullptr || region->nested_list != 0)
        return;
    // The list is attached before the read, so even a buffer that yields no region is not read
    // again by a later call.
    region->nested_list = new_rcbl();
    enter_scratch_document(region->nested_list);
    // paste_region_file places regions at the crosshair, so the crosshair is set first.
    document_at().cross = home_position;
    paste_region_file(in);
    // Without this the marked range would go on pointing into the nested list after the scratch
    // document is left.
    clear_marked_range();
    lower_into_view();
    leave_scratch_document();
}

} // namespace solvane
