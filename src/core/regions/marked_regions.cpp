// The marked range: marking, deleting, and the boxes of sets of regions.

#include "core/regions/marked_regions.h"

#include "core/documents/document.h"
#include "core/documents/repaint.h"
#include "core/regions/active_region.h"
#include "core/regions/region_drag.h"
#include "core/regions/region_ids.h"
#include "core/regions/region_kind.h"
#include "core/regions/region_list.h"

#include <utility>

namespace solvane {
namespace {

// A range without a last region holds just its first.
template <class Visitor>
void for_each_in_marked_range(Visitor visit) {
    // The end is tested after the visit, so the last region is included. It must not come before
    // the first in the list, or the walk would run on to the list's end.
    const region_record* last = editing.marked_last != nullptr ? editing.marked_last : editing.marked_first;
    for (region_record& region : region_range{editing.marked_first}) {
        visit(region);
        if (&region == last)
            break;
    }
}

void add_to_union(std::optional<box>& total, const box& bounds) {
    // The first box is taken as it is; joining it to a default box would stretch the result.
    total = total ? union_box(*total, bounds) : bounds;
}

} // namespace

std::vector<region_record*> marked_regions() {
    std::vector<region_record*> regions;
    for_each_in_marked_range([&](region_record& region) {
        // The range may span regions that are not selected, as after extend_marked_range() with
        // two distant ones, so each is checked.
        if (region.selected)
            regions.push_back(&region);
    });
    return regions;
}

void mark_regions() {
    if (editing.marked_first == nullptr || editing.marked_last == nullptr)
        return;
    // The two ends may have been marked in either order. A range of one region counts as in order
    // and is not swapped.
    if (!region_precedes(editing.marked_first, editing.marked_last))
        std::swap(editing.marked_first, editing.marked_last);
    for_each_in_marked_range([](region_record& region) { region.selected = true; });
    highlight_selected_regions();
}

void unmark_regions() {
    if (editing.marked_first == nullptr)
        return;
    cancel_region_drag();
    // Comes before the range is cleared, because it needs the `selected` flags to know whose
    // frames to remove.
    unhighlight_selected_regions();
    clear_marked_range();
}

void extend_marked_range(region_record* region) {
    region->selected = true;
    // Makes a lone first region the last one too. Otherwise, with only B marked, adding an earlier
    // A would make A both ends and B would drop out of the range.
    if (editing.marked_last == nullptr)
        editing.marked_last = editing.marked_first;
    if (editing.marked_first == nullptr || region_precedes(region, editing.marked_first))
        editing.marked_first = region;
    if (editing.marked_last == nullptr || region_precedes(editing.marked_last, region))
        editing.marked_last = region;
}

void clear_marked_range() {
    for_each_in_marked_range([](region_record& region) { region.selected = false; });
    editing.marked_first = nullptr;
    editing.marked_last = nullptr;
}

void fit_marked_range() {
    // Only the ends are reset. clear_marked_range() would also wipe the `selected` flags, from
    // which the new range is built.
    editing.marked_first = nullptr;
    editing.marked_last = nullptr;
    for (region_record& region : regions_of(this_document)) {
        if (region.selected)
            extend_marked_range(&region);
    }
}

void remove_region(region_record* region) {
    if (region == nullptr)
        return;
    forget_region(*region); // while its neighbours can still take its place in the marked range
    rcbl_unlink(region);
    free_region_record(region);
}

void delete_region_record(region_record* region) {
    // Noted before the command, as the editor may change which region is active while it prepares.
    const bool was_active = region == editing.active_region;
    send_region_command(*region, command_code::prepare_deletion, {}, editing.insertion_offset);
    if (was_active)
        clear_region_cursors();
    mark_document_changed();
    remove_region(region);
}

void delete_region_and_repaint(region_record* region) {
    // Copied first, since the region no longer exists when its area is repainted.
    const box area = region->bounds;
    remove_region(region);
    repaint_vacated_area(area);
}

void cut_marked_region() {
    // Collected before unmarking, which clears both the flags and the range that marked_regions()
    // reads. An author's region thus stays but loses its selection.
    const std::vector<region_record*> regions = marked_regions();
    unmark_regions();
    // Lives until the function returns, so all the deletions fall into one batch.
    const region_change_batch batch;
    for (region_record* region : regions) {
        if (!region_is_authors(region))
            delete_region_record(region);
    }
}

std::optional<box> regions_bounding_box(int list) {
    // Stays empty for an empty list, so callers can tell that from a box of no size.
    std::optional<box> total;
    for (const region_record& region : regions_of(list))
        add_to_union(total, region.bounds);
    return total;
}

std::optional<box> marked_regions_box() {
    std::optional<box> total;
    for (const region_record* region : marked_regions())
        add_to_union(total, region->bounds);
    return total;
}

} // namespace solvane
