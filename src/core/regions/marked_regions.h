// The marked range of the current document (`editing.marked_first` to `editing.marked_last`):
// marking, deleting, and the boxes of sets of regions.
#pragma once

#include "core/regions/region.h"

#include <optional>
#include <vector>

namespace solvane {

// The selected regions of the marked range, in list order.
[[nodiscard]] std::vector<region_record*> marked_regions();

// Selects every region of the range and shows the frames.
void mark_regions();

// Removes the frames and empties the range.
void unmark_regions();

// Selects a region and widens the range to hold it. Draws nothing.
void extend_marked_range(region_record* region);

// Unselects everything. Draws nothing.
void clear_marked_range();

// Makes the range fit the regions that are selected now. Draws nothing.
void fit_marked_range();

// Unlinks and frees a region, without marking or painting anything.
void remove_region(region_record* region);

// Lets the region's editor erase it and flag what depends on it, then deletes it.
void delete_region_record(region_record* region);

// Deletes a region of the current document and repaints the area that it covered.
void delete_region_and_repaint(region_record* region);

// Deletes the selected regions but for a book author's, and empties the range.
void cut_marked_region();

// The union of all regions of a list, and of the selected regions. Empty when there is no such region.
[[nodiscard]] std::optional<box> regions_bounding_box(int list);
[[nodiscard]] std::optional<box> marked_regions_box();

} // namespace solvane
