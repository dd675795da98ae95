// Copies of the marked regions: as a region buffer and as a picture.

#include "core/regions/region_copy.h"

#include "core/base/stream.h"
#include "core/documents/document.h"
#include "core/documents/repaint.h"
#include "core/documents/view.h"
#include "core/files/region_buffer.h"
#include "core/regions/marked_regions.h"
#include "graphics/pictures/bitmap_picture.h"
#include "graphics/pictures/metafile_picture.h"
#include "graphics/pictures/recording.h"

namespace solvane {

bool copy_marked_region_to_buf_file(stream& out) {
    return write_region_buffer(out, marked_regions());
}

std::shared_ptr<metafile_picture> render_box_to_picture(const box& area, bool marked_only) {
    const box frame = doc_to_window(area);
    begin_sized_metafile(frame.top, frame.left, frame.bottom - frame.top + 1, frame.right - frame.left + 1);
    push_view_for_picture(frame);
    if (marked_only)
        repaint_marked_regions();
    else
        repaint_rect(this_document, area, false);
    pop_view_after_picture();
    return {end_sized_metafile(), free_metafile_picture};
}

} // namespace solvane
