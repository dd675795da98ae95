// Marking regions by command, and aligning them.

#include "core/commands/editing_commands.h"

#include "core/base/messages.h"
#include "core/documents/document.h"
#include "core/documents/repaint.h"
#include "core/regions/active_region.h"
#include "core/regions/marked_regions.h"
#include "core/regions/region_ids.h"
#include "core/regions/region_kind.h"
#include "core/regions/region_list.h"
#include "core/regions/region_moves.h"
#include "text/text_editor.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace solvane {
namespace {

bool region_can_align(const region_record* region) {
    return !spans_page(*region) && !region_is_authors(region);
}

// Regions put on one row collide when they share columns, and the other way round.
bool may_overlap(const std::vector<region_record*>& regions, alignment direction) {
    std::optional<box> so_far;
    for (const region_record* region : regions) {
        // Flattening the box leaves one direction to compare: the columns for a common row, the
        // rows for a common column.
        box strip = region->bounds;
        if (direction == alignment::common_row)
            strip.top = strip.bottom = 0;
        else
            strip.left = strip.right = 0;
        // The test is against the box round all regions so far, so one that would fit a gap counts
        // too: after columns 0 to 10 and 50 to 60, a region at 20 to 30 is reported.
        if (so_far && boxes_overlap(*so_far, strip))
            return true;
        so_far = so_far ? union_box(*so_far, strip) : strip;
    }
    return false;
}

// The grid point halfway between the outermost anchor points.
sheet_point middle_of(const std::vector<region_record*>& regions) {
    // The first region seeds the box, so the list must not be empty. `align_selected_regions`
    // makes sure of that before it calls.
    box anchors = box_at(get_region_origin(regions.front()));
    for (const region_record* region : regions)
        anchors = union_box(anchors, box_at(get_region_origin(region)));
    // Halfway between the extremes, not the average: anchors on rows 10, 20 and 90 give row 50
    // before snapping.
    return snap_to_grid({(anchors.top + anchors.bottom) / 2, (anchors.left + anchors.right) / 2});
}

void set_mark_anchor(region_record* region) {
    unmark_regions();
    editing.mark_anchor = region;
    if (region != nullptr) {
        extend_marked_range(region);
        highlight_selected_regions();
    }
}

} // namespace

void mark_all_regions() {
    clear_text_marks(true);
    // The range is set straight to both ends of the document's list, with no need to extend it
    // region by region.
    editing.marked_first = rcbl_first_record(this_document);
    editing.marked_last = rcbl_last_record(this_document);
    mark_regions();
}

void toggle_region_mark() {
    if (document_at().outlines)
        toggle_region_outlines(this_document);
    clear_text_marks(true);
    update_text_caret();

    region_record* const here = editing.active_region;
    // The first call, made in a region, sets the anchor; the second marks from the anchor to the
    // region active by then. In blank space the first does nothing and the second only drops the
    // anchor.
    if (editing.mark_anchor == nullptr) {
        if (here != nullptr)
            set_mark_anchor(here);
        return;
    }
    // Cleared before anything else, so that the next call starts a new pair however this one ends.
    region_record* const anchor = std::exchange(editing.mark_anchor, nullptr);
    unmark_regions();
    if (here == nullptr)
        return;
    // `unmark_regions` has just run, so the range is built anew from both of its ends.
    extend_marked_range(anchor);
    extend_marked_range(here);
    mark_regions();
    end_region_editing();
}

void align_selected_regions(alignment direction) {
    std::vector<region_record*> regions = marked_regions();
    // Taken out first, so that regions which stay put neither shift the middle nor cause the
    // question below.
    std::erase_if(regions, [](const region_record* region) { return !region_can_align(region); });
    if (regions.empty() || (may_overlap(regions, direction) && !ask_yes_no(message::align_may_overlap)))
        return;

    const sheet_point middle = middle_of(regions);
    // All offsets are worked out from the old positions before anything moves. Only one coordinate
    // changes: for a common row at 50, a region at row 10 moves 40 rows and no columns.
    std::vector<region_move> moves;
    for (region_record* region : regions) {
        const sheet_point offset = middle - get_region_origin(region);
        moves.push_back(
            {region, direction == alignment::common_row ? sheet_point{offset.row, 0} : sheet_point{0, offset.column}});
    }
    // A region goes before those at the same point, so going backwards keeps the order among them.
    std::ranges::reverse(moves);
    relocate_regions(moves);
}

bool region_has_action() {
    // This looks at the list's current record, not at `editing.active_region`. Both the record and
    // its attributes may be absent, so they are tested before the action is read.
    const region_record* region = rcbl_current(this_document);
    return region != nullptr && region->attributes && region->attributes->action != region_action::none;
}

} // namespace solvane
