// Copies of the marked regions: as a region buffer, as a picture and on the clipboard.
#pragma once

#include "core/regions/region.h"

#include <memory>

namespace solvane {

class stream;

// Writes the selected regions as a ".PAST" buffer; false when none is selected or writing failed.
[[nodiscard]] bool copy_marked_region_to_buf_file(stream& out);

// Each adds one format to the clipboard and returns true when it did: the private region format,
// a bitmap of the window area that the range covers, and a metafile.
bool copy_marked_regions_to_clipboard();
bool copy_marked_region_to_clipboard();
bool copy_marked_regions_as_picture();

// Records an area of the current document, or only its selected regions; null on failure.
[[nodiscard]] std::shared_ptr<metafile_picture> render_box_to_picture(const box& area, bool marked_only);

} // namespace solvane
