// Moving and reshaping regions, and inserting vertical space. Offsets are rounded to the grid:
// up when positive, towards zero when negative.
#pragma once

#include "core/documents/grid.h"
#include "core/regions/region.h"

#include <span>

namespace solvane {

// Moves the list's current region and all after it down by `rows`. Refused when that would lift it
// above the top of the document or above `acting_row`, the row at which the user acts (-1: none).
void insert_space(int list, int rows, bool repaint, int acting_row);

// The same from the region after the current one; for a text that grows or shrinks.
void insert_space_after_current(int list, int rows, bool repaint);

// The same in the current document, from the first region anchored at or below `row`.
void insert_space_at_row(int rows, int row);

// The row at which Insert and Delete Lines act, and how many grid rows each may offer.
[[nodiscard]] int line_editing_row();
[[nodiscard]] int rows_below_regions();
[[nodiscard]] int rows_to_next_region();

struct region_move {
    region_record* region = nullptr;
    sheet_point offset;
};

// Moves selected regions of the current document to their new places in its list;
// then recalculates what depends on them and repaints.
void relocate_regions(std::span<const region_move> moves);

// Moves the selected regions right until none has a negative left edge.
void shift_marked_right_of_zero();

// Moves every region sideways; false, and nothing moves, when one would get a negative left edge.
bool shift_regions_horizontally(int list, int columns);

// Gives a region new data and the shape of `shape`, keeping its anchor point, unless that shape would reach above the
// top of the page: then the region and those after it in the current document go down until it fits and meets none
// of the regions before it. The active region and those after it go back up as far as it no longer needs to be down,
// all the way when it is an equation left empty, and when null data removes it, those after it go back up. Null data
// removes the region from its list and frees the record, but not its old data.
void replace_region_data(region_record* region, region_data data, const box& shape);

// Moves equations that straddle a page boundary to the next page.
void push_equations_off_page_breaks();

// Moves regions down until none overlaps an earlier one.
void separate_overlapping_regions(int list);

// Warns on the status bar when a region of the current document is off the grid.
void check_regions_on_grid();

[[nodiscard]] bool row_has_region(int list, int row);

} // namespace solvane
