// One freely placed region of a worksheet: its place, its contents and its hyperlink.
#pragma once

#include "core/base/box.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace solvane {

struct bitmap_picture;
struct eqn_region;
struct metafile_picture;
struct rcbl;
struct text_block;

// `table` and `attributes` are only keywords of the file format: no region has them.
enum class region_type : int { equation = 0, text = 1, table = 2, attributes = 3, none = 999 };

// The contents of a region: an equation, a text block or nothing. Converts from either pointer.
class region_data {
public:
    region_data() = default;
    region_data(std::nullptr_t) {}
    region_data(eqn_region* equation) : equation_(equation) {}
    region_data(text_block* text) : text_(text) {}

    // Each is null when the contents are of the other kind.
    [[nodiscard]] eqn_region* equation() const { return equation_; }
    [[nodiscard]] text_block* text() const { return text_; }

    explicit operator bool() const { return equation_ != nullptr || text_ != nullptr; }
    friend bool operator==(const region_data&, const region_data&) = default;

private:
    eqn_region* equation_ = nullptr;
    text_block* text_ = nullptr;
};

// What following a region does in a book; the numbers are those of the book requests.
enum class region_action : int {
    none = 0,
    go_to = 1,
    paste_direct = 2,
    paste_file = 3,
    previous_section = 4,
    next_section = 5,
    contents = 6,
    index = 8,
    page_up = 9,
    page_down = 10,
    popup = 16,
};

// A region's hyperlink. An empty text means that there is none.
struct region_attributes {
    std::string status_text;
    region_action action = region_action::none;
    std::string target_text; // a file name, or for `paste_direct` region records joined by "\n"
};

// Bits of `region_record::flags`; they count only in the book window.
namespace region_flag {
inline constexpr std::uint32_t users = 1; // made or edited by the reader
inline constexpr std::uint32_t locked = 2;
inline constexpr std::uint32_t left_side_locked = 4;
inline constexpr std::uint32_t right_side_locked = 8;
} // namespace region_flag

struct region_record {
    // Kept by the list. `order` grows along it, so that two regions compare in constant time.
    region_record* next = nullptr;
    region_record* prev = nullptr;
    rcbl* list = nullptr;
    std::int64_t order = 0;

    box bounds{}; // absolute, in document units; change it through region_moves.h
    region_type type = region_type::equation;
    region_data data; // owned
    std::unique_ptr<region_attributes> attributes;

    // The region as last painted, above 100 % zoom and up to it; made and dropped by its kind.
    std::shared_ptr<metafile_picture> metafile_cache;
    std::shared_ptr<bitmap_picture> bitmap_cache;

    bool selected = false;
    int nested_list = 0; // index of the list that holds the region's popup contents, 0 when none
    std::uint32_t id = 0;
    std::uint32_t flags = 0;
};

// An unlinked record with an absolute box; the second gives it the current document's next id.
[[nodiscard]] region_record* new_region_record(const box& bounds, region_type type, region_data data);
[[nodiscard]] region_record* new_region_record_with_id(const box& bounds, region_type type, region_data data);

// Frees an unlinked record with its data and nested list; an active region stops being active.
void free_region_record(region_record* region);

// These accept null: `none` and no data.
[[nodiscard]] inline region_type region_type_of(const region_record* region) {
    return region != nullptr ? region->type : region_type::none;
}

[[nodiscard]] inline region_data region_data_of(const region_record* region) {
    return region != nullptr ? region->data : region_data{};
}

// True when `a` comes before `b` in their list, or is `b`. Takes constant time.
[[nodiscard]] inline bool region_precedes(const region_record* a, const region_record* b) {
    return a->order <= b->order;
}

} // namespace solvane
