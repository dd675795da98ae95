// Region ids, labels and the flags that protect a book author's regions.

#include "core/regions/region_ids.h"

#include "core/base/text.h"
#include "core/documents/document.h"
#include "core/regions/region_list.h"

namespace solvane {
namespace {

constexpr std::uint32_t label_bits = 0xFFFF;

bool has_flag(const region_record* region, std::uint32_t flag) {
    return region != nullptr && (region->flags & flag) != 0;
}

} // namespace

std::uint32_t next_region_id() {
    return ++document_at().region_id_counter;
}

bool region_is_authors(const region_record* region) {
    return region != nullptr && in_book_window() && region->id <= document_at().author_id_threshold;
}

bool region_is_user_annotation(const region_record* region) {
    return region != nullptr && in_book_window() &&
           (!region_is_authors(region) || has_flag(region, region_flag::users));
}

void mark_region_as_users(region_record* region) {
    if (region != nullptr && in_book_window())
        region->flags |= region_flag::users;
}

bool region_locked(const region_record* region) {
    return has_flag(region, region_flag::locked);
}

bool region_left_side_locked(const region_record* region) {
    return has_flag(region, region_flag::left_side_locked);
}

bool region_right_side_locked(const region_record* region) {
    return has_flag(region, region_flag::right_side_locked);
}

std::uint16_t get_region_label(const region_record* region) {
    return static_cast<std::uint16_t>(region->id);
}

void set_region_label(region_record* region, std::uint16_t label) {
    region->id = (region->id & ~label_bits) | label;
}

region_record* find_region_by_label(std::uint16_t label, int list) {
    for (region_record& region : regions_of(list)) {
        if (region.id == label)
            return &region;
    }
    return nullptr;
}

std::uint16_t region_id_counter_low(int doc) {
    return static_cast<std::uint16_t>(document_at(doc).region_id_counter);
}

std::string region_label_text(const region_record* region) {
    return format_text("Region label is : %u", unsigned{get_region_label(region)});
}

} // namespace solvane
