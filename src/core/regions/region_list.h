// The region lists: doubly linked, sorted by anchor row and then by left edge, and addressed by
// index. Document i uses list i, and -1 means the current document's; nested lists start at 11.
//
// Each list has a cursor, its current region, which is null only when the list is empty. To walk a
// list without moving the cursor, use `for (region_record& region : regions_of(list))`.
#pragma once

#include "core/regions/region.h"

namespace solvane {

// The control block of one list.
struct rcbl {
    region_record* first = nullptr;
    region_record* last = nullptr;
    region_record* current = nullptr;
    bool out_of_order = false; // a file or a move broke the order, so a search must see every region
};

[[nodiscard]] rcbl& rcbl_of(int list);

// A fresh nested list, and its release together with its regions.
[[nodiscard]] int new_rcbl();
void free_rcbl(int list);

// Makes the scratch document's index stand for the given nested list (0 ends that); returns the old one.
int redirect_region_lists(int list);

// Cursor moves. `rcbl_next` and `rcbl_prev` return true when they moved, false at either end.
void rcbl_first(int list);
void rcbl_last(int list);
bool rcbl_next(int list);
bool rcbl_prev(int list);
void rcbl_seek(int list, region_record* region); // constant time; null does nothing

// The current region; null when the list is empty.
[[nodiscard]] region_record* rcbl_current(int list);
[[nodiscard]] const box* rcbl_current_box(int list);

[[nodiscard]] region_record* rcbl_first_record(int list);
[[nodiscard]] region_record* rcbl_last_record(int list);
[[nodiscard]] bool rcbl_is_empty(int list);

// Links a record in order, before those with the same anchor point. The list owns it from then on,
// and it becomes the current region.
void rcbl_insert(int list, region_record* region);

// Links a record at the end, whatever its place, and makes it current.
void rcbl_append(int list, region_record* region);

// Unlinks a record without freeing it; a cursor on it goes to its successor, else its predecessor.
void rcbl_unlink(region_record* region);

// A new record with a fresh id, inserted in order.
region_record* add_region(int list, const box& bounds, region_type type, region_data data);

// Frees every region of the list.
void free_region_list(int list);

// Gives a linked region a new box. It keeps its place in the list.
void set_region_box(region_record& region, const box& bounds);

// The regions from a given one to the end of its list. The loop may not unlink the one it is at.
struct region_range {
    struct iterator {
        region_record* region;

        region_record& operator*() const { return *region; }
        void operator++() { region = region->next; }
        bool operator==(const iterator&) const = default;
    };

    region_record* first;

    [[nodiscard]] iterator begin() const { return {first}; }
    [[nodiscard]] iterator end() const { return {nullptr}; }
};

[[nodiscard]] inline region_range regions_of(int list) {
    return {rcbl_first_record(list)};
}

// Puts a list's cursor back at the end of a scope, unless its region has left the list meanwhile.
class saved_list_cursor {
public:
    explicit saved_list_cursor(int list);
    ~saved_list_cursor();
    saved_list_cursor(const saved_list_cursor&) = delete;
    saved_list_cursor& operator=(const saved_list_cursor&) = delete;

private:
    friend void rcbl_unlink(region_record* region);

    region_record* region_;
    saved_list_cursor* outer_;
};

} // namespace solvane
