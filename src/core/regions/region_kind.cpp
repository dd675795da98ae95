// The table of region kinds, which gathers the rows that the editors define.

#include "core/regions/region_kind.h"

#include "core/documents/document.h"
#include "core/documents/draw_origin.h"
#include "core/regions/region_list.h"

#include <array>

namespace solvane {
namespace {

constexpr region_kind table_kind{.keyword = "TBL"};
constexpr region_kind attributes_kind{.keyword = "ATT"};

// In the order of `region_type`.
constexpr std::array region_kinds{&equation_region_kind, &text_region_kind, &table_kind, &attributes_kind};

void for_every_kind(void (*region_kind::*operation)()) {
    for (const region_kind* kind : region_kinds) {
        if (kind->*operation != nullptr)
            (kind->*operation)();
    }
}

const region_kind* kind_of(const region_record& region) {
    return region.type == region_type::none ? nullptr : &region_kind_descriptor(region.type);
}

} // namespace

const region_kind& region_kind_descriptor(region_type type) {
    return *region_kinds.at(static_cast<std::size_t>(type));
}

region_type region_kind_from_keyword(std::string_view word) {
    for (std::size_t index = 0; index < region_kinds.size(); ++index) {
        if (region_kinds[index]->keyword == word)
            return static_cast<region_type>(index);
    }
    return region_type::none;
}

bool is_hard_page_break(const region_record& region) {
    const region_kind* kind = kind_of(region);
    return kind != nullptr && kind->is_page_break != nullptr && kind->is_page_break(region.data);
}

bool spans_page(const region_record& region) {
    const region_kind* kind = kind_of(region);
    return kind != nullptr && kind->spans_page != nullptr && kind->spans_page(region.data);
}

void crosshair_moved_in_editors() {
    for_every_kind(&region_kind::crosshair_moved);
}

void forget_region_cursors() {
    for_every_kind(&region_kind::forget_cursor);
}

void clear_region_cursors() {
    for_every_kind(&region_kind::clear_cursor);
}

void region_order_changed() {
    for_every_kind(&region_kind::order_changed);
}

region_change_batch::region_change_batch() {
    for_every_kind(&region_kind::begin_changes);
}

region_change_batch::~region_change_batch() {
    for_every_kind(&region_kind::end_changes);
}

void send_region_command(region_record& region, command_code code, std::string_view text, sheet_point offset) {
    rcbl_seek(this_document, &region);
    set_origin_for_box(region.bounds);
    region_kind_descriptor(region.type).command(region.data, code, text, offset);
}

void invalidate_placed_region(region_record& region) {
    const region_kind* kind = kind_of(region);
    if (region.data && kind != nullptr && kind->placed != nullptr)
        kind->placed(region.data);
}

} // namespace solvane
