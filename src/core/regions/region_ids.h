// Region ids and what follows from them: labels, and which regions of a book are its author's.
// Regions with ids up to the document's author threshold are the author's.
#pragma once

#include <cstdint>
#include <string>

namespace solvane {

struct region_record;

// The current document's next id; the first is 1.
[[nodiscard]] std::uint32_t next_region_id();

// Both are false outside the book window. An author's region that the reader edited is both.
[[nodiscard]] bool region_is_authors(const region_record* region);
[[nodiscard]] bool region_is_user_annotation(const region_record* region);

// For the editors, whenever they change a region. Does nothing outside the book window.
void mark_region_as_users(region_record* region);

[[nodiscard]] bool region_locked(const region_record* region);
[[nodiscard]] bool region_left_side_locked(const region_record* region);
[[nodiscard]] bool region_right_side_locked(const region_record* region);

// A region's label is the low 16 bits of its id.
[[nodiscard]] std::uint16_t get_region_label(const region_record* region);
void set_region_label(region_record* region, std::uint16_t label);
[[nodiscard]] region_record* find_region_by_label(std::uint16_t label, int list);

// The label of the region that was created last in the document.
[[nodiscard]] std::uint16_t region_id_counter_low(int doc);

// The label as the status bar shows it.
[[nodiscard]] std::string region_label_text(const region_record* region);

} // namespace solvane
