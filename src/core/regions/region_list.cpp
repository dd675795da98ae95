// The region lists. Every record holds its absolute box, its list and a number that grows along
// the list, so seeking, asking for a box and comparing two regions all take constant time.

#include "core/regions/region_list.h"

#include "core/documents/document.h"

#include <algorithm>
#include <array>
#include <unordered_map>
#include <utility>

namespace solvane {
namespace {

// Regions are numbered far apart, and one inserted between two takes a small step from the first:
// a long paste then fits into the gap, and the list is seldom numbered again.
constexpr std::int64_t order_spacing = std::int64_t{1} << 36;
constexpr std::int64_t order_step = std::int64_t{1} << 18;

struct list_table {
    std::array<rcbl, document_slot_count> documents;
    std::unordered_map<int, rcbl> nested;
    int next_nested_index = document_slot_count;
    int redirect = 0;
    saved_list_cursor* innermost_saved_cursor = nullptr;
};

// Never destroyed: documents that are still open at exit are not freed, and stay reachable.
list_table& lists() {
    static auto* const table = new list_table;
    return *table;
}

void renumber(rcbl& list) {
    std::int64_t order = 0;
    for (region_record& region : region_range{list.first}) {
        region.order = order;
        order += order_spacing;
    }
}

void assign_order(rcbl& list, region_record& region) {
    if (region.next == nullptr) {
        region.order = region.prev != nullptr ? region.prev->order + order_spacing : 0;
    } else if (region.prev == nullptr) {
        region.order = region.next->order - order_spacing;
    } else if (const std::int64_t gap = region.next->order - region.prev->order; gap > 1) {
        region.order = region.prev->order + std::min(gap / 2, order_step);
    } else {
        renumber(list);
    }
}

void note_disorder(const region_record& region) {
    const bool before_previous = region.prev != nullptr && box_precedes(region.bounds, region.prev->bounds);
    const bool after_next = region.next != nullptr && box_precedes(region.next->bounds, region.bounds);
    if (before_previous || after_next)
        region.list->out_of_order = true;
}

// A null `previous` links the region at the front.
void link_after(rcbl& list, region_record* previous, region_record& region) {
    region.list = &list;
    region.prev = previous;
    region.next = previous != nullptr ? previous->next : list.first;
    (region.prev != nullptr ? region.prev->next : list.first) = &region;
    (region.next != nullptr ? region.next->prev : list.last) = &region;
    list.current = &region;
    assign_order(list, region);
    note_disorder(region);
}

// Regions mostly arrive near the one before, so a sorted list is searched from its cursor.
region_record* last_region_before(const rcbl& list, const box& bounds) {
    region_record* region = list.out_of_order ? list.last : list.current;
    while (region != nullptr && region->next != nullptr && box_precedes(region->next->bounds, bounds))
        region = region->next;
    while (region != nullptr && !box_precedes(region->bounds, bounds))
        region = region->prev;
    return region;
}

void free_regions(rcbl& list) {
    while (region_record* region = list.first) {
        rcbl_unlink(region);
        free_region_record(region);
    }
}

bool step_to(rcbl& list, region_record* region) {
    if (region != nullptr)
        list.current = region;
    return region != nullptr;
}

} // namespace

rcbl& rcbl_of(int list) {
    list_table& table = lists();
    if (list >= document_slot_count)
        return table.nested[list];
    const int doc = resolve_document(list);
    if (doc == scratch_document_index() && table.redirect != 0)
        return table.nested[table.redirect];
    return table.documents[static_cast<std::size_t>(doc)];
}

int new_rcbl() {
    list_table& table = lists();
    while (!table.nested.try_emplace(table.next_nested_index).second)
        ++table.next_nested_index;
    return table.next_nested_index++;
}

void free_rcbl(int list) {
    if (list < document_slot_count)
        return;
    free_regions(rcbl_of(list));
    lists().nested.erase(list);
}

int redirect_region_lists(int list) {
    return std::exchange(lists().redirect, list);
}

void rcbl_first(int list) {
    rcbl& block = rcbl_of(list);
    block.current = block.first;
}

void rcbl_last(int list) {
    rcbl& block = rcbl_of(list);
    block.current = block.last;
}

bool rcbl_next(int list) {
    rcbl& block = rcbl_of(list);
    return block.current != nullptr && step_to(block, block.current->next);
}

bool rcbl_prev(int list) {
    rcbl& block = rcbl_of(list);
    return block.current != nullptr && step_to(block, block.current->prev);
}

void rcbl_seek(int list, region_record* region) {
    if (region == nullptr)
        return;
    rcbl& block = rcbl_of(list);
    block.current = region->list == &block ? region : block.last;
}

region_record* rcbl_current(int list) {
    return rcbl_of(list).current;
}

const box* rcbl_current_box(int list) {
    const region_record* region = rcbl_current(list);
    return region != nullptr ? &region->bounds : nullptr;
}

region_record* rcbl_first_record(int list) {
    return rcbl_of(list).first;
}

region_record* rcbl_last_record(int list) {
    return rcbl_of(list).last;
}

bool rcbl_is_empty(int list) {
    return rcbl_of(list).first == nullptr;
}

void rcbl_insert(int list, region_record* region) {
    rcbl& block = rcbl_of(list);
    link_after(block, last_region_before(block, region->bounds), *region);
}

void rcbl_append(int list, region_record* region) {
    rcbl& block = rcbl_of(list);
    link_after(block, block.last, *region);
}

void rcbl_unlink(region_record* region) {
    if (region == nullptr || region->list == nullptr)
        return;
    rcbl& list = *region->list;
    (region->prev != nullptr ? region->prev->next : list.first) = region->next;
    (region->next != nullptr ? region->next->prev : list.last) = region->prev;
    if (list.current == region)
        list.current = region->next != nullptr ? region->next : region->prev;
    if (list.first == nullptr)
        list.out_of_order = false;
    region->next = nullptr;
    region->prev = nullptr;
    region->list = nullptr;

    for (saved_list_cursor* saved = lists().innermost_saved_cursor; saved != nullptr; saved = saved->outer_) {
        if (saved->region_ == region)
            saved->region_ = nullptr;
    }
}

region_record* add_region(int list, const box& bounds, region_type type, region_data data) {
    region_record* region = new_region_record_with_id(bounds, type, data);
    rcbl_insert(list, region);
    return region;
}

void free_region_list(int list) {
    free_regions(rcbl_of(list));
}

void set_region_box(region_record& region, const box& bounds) {
    region.bounds = bounds;
    if (region.list != nullptr)
        note_disorder(region);
}

saved_list_cursor::saved_list_cursor(int list)
    : region_(rcbl_current(list)), outer_(std::exchange(lists().innermost_saved_cursor, this)) {}

saved_list_cursor::~saved_list_cursor() {
    lists().innermost_saved_cursor = outer_;
    if (region_ != nullptr)
        region_->list->current = region_;
}

} // namespace solvane
