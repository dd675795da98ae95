// Copies of the marked regions: as a region buffer and as a picture.
#pragma once

#include "core/regions/region.h"

#include <memory>

namespace solvane {

class stream;

// Writes the selected regions as a ".PAST" buffer; false when none is selected or writing failed.
[[nodiscard]] bool copy_marked_region_to_buf_file(stream& out);

// Records an area of the current document, or only its selected regions; null on failure.
[[nodiscard]] std::shared_ptr<metafile_picture> render_box_to_picture(const box& area, bool marked_only);

} // namespace solvane
