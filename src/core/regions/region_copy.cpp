// Copies of the marked regions: as a region buffer, as a picture and on the clipboard.

#include "core/regions/region_copy.h"

#include "core/base/messages.h"
#include "core/base/stream.h"
#include "core/documents/document.h"
#include "core/documents/repaint.h"
#include "core/documents/view.h"
#include "core/files/region_buffer.h"
#include "core/regions/marked_regions.h"
#include "exchange/clipboard.h"
#include "graphics/pictures/bitmap_picture.h"
#include "graphics/pictures/metafile_picture.h"
#include "graphics/pictures/recording.h"

namespace solvane {

bool copy_marked_region_to_buf_file(stream& out) {
    return write_region_buffer(out, marked_regions());
}

bool copy_marked_regions_to_clipboard() {
    if (marked_regions().empty())
        return false;
    stream buffer;
    if (!copy_marked_region_to_buf_file(buffer)) {
        show_error_message(message::out_of_memory);
        return false;
    }
    clipboard_put_regions(buffer.bytes());
    return clipboard_has_regions();
}

bool copy_marked_region_to_clipboard() {
    const std::optional<box> area = marked_regions_box();
    const box& visible = document_at().visible_box;
    if (!area || !boxes_overlap(*area, visible))
        return false;
    const box shown = doc_to_window(intersect_boxes(*area, visible));
    copy_screen_area_to_clipboard(shown.top, shown.left, shown.bottom - shown.top + 1, shown.right - shown.left + 1);
    return true;
}

bool copy_marked_regions_as_picture() {
    const std::optional<box> area = marked_regions_box();
    const std::shared_ptr<metafile_picture> picture = area ? render_box_to_picture(*area, true) : nullptr;
    if (picture)
        clipboard_put_metafile(*picture);
    return picture != nullptr;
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
