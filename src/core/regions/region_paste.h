// Pasting region buffers, new texts and pictures at the crosshair of the current document. What
// was pasted becomes the marked range.
#pragma once

#include "core/documents/grid.h"
#include "core/regions/region.h"

namespace solvane {

class stream;

// Pastes a ".PAST" buffer or plain region records; true when at least one region arrived.
bool paste_region_file(stream& in);

// The same with the first region at exactly this point.
bool paste_region_file_at(stream& in, sheet_point position);

// Paints what was pasted and scrolls to it.
void show_pasted_regions();

// A new selected region without data, current in its list; the caller supplies the data.
region_record* add_marked_region(const box& bounds, region_type type);

// The same for a text region on the crosshair's row, at the page's left edge.
region_record* add_text_region_at_cross();

// Reads the current region's popup contents, unless it has them already.
void make_nested_region_list(stream& in);

} // namespace solvane
