// The program's formats on the desktop's clipboard.

#include "exchange/clipboard.h"

#include "core/base/messages.h"
#include "core/base/scoped_value.h"
#include "core/base/stream.h"
#include "core/documents/document.h"
#include "core/documents/repaint.h"
#include "core/documents/view.h"
#include "core/regions/marked_regions.h"
#include "core/regions/region_copy.h"
#include "equation/edit/editor_state.h"
#include "graphics/pictures/bitmap_picture.h"
#include "graphics/pictures/metafile_picture.h"
#include "platform/clipboard.h"
#include "text/rtf_reader.h"

#include <algorithm>

namespace solvane {
namespace {

using platform::clipboard_format;

// Some programs pad what they put with zero bytes.
std::optional<std::string> terminated_text(clipboard_format format) {
    // Without a zero byte, find() gives npos and substr() keeps the whole text; "abc" followed by
    // two zero bytes gives "abc".
    const std::optional<std::string> data = platform::clipboard_data(format);
    return data ? std::optional(data->substr(0, data->find('\0'))) : std::nullopt;
}

// Whatever a program leaves behind the brace that closes the document, such as the zero bytes that fill its block,
// becomes blanks. Rich text that is cut short has no such brace and is kept whole: the braces of its inner groups
// close nothing that ends it. The braces are counted as the reader counts them, so that none in binary data counts.
std::string blank_after_closing_brace(std::string rtf) {
    // The length stays the same: if the document takes 40 bytes of a 64-byte block, the last 24
    // become blanks.
    std::fill(rtf.begin() + static_cast<std::ptrdiff_t>(rtf_document_length(rtf)), rtf.end(), ' ');
    return rtf;
}

std::string make_link_data(std::string_view class_name, std::string_view document, std::string_view item) {
    std::string data;
    // Each field ends with a zero byte, and the empty fourth field adds one more to close the
    // list. The fields "A", "b" and "c" thus make 7 bytes: three letters, a zero after each, and
    // the final zero.
    for (const std::string_view field : {class_name, document, item, std::string_view()})
        data.append(field).push_back('\0');
    return data;
}

} // namespace

void clipboard_clear() {
    platform::clear_clipboard();
}

void clipboard_put_text(std::string_view text) {
    platform::put_clipboard(clipboard_format::text, text);
}

void clipboard_put_rtf(std::string_view rtf) {
    platform::put_clipboard(clipboard_format::rich_text, rtf);
}

void clipboard_put_regions(std::string_view records) {
    platform::put_clipboard(clipboard_format::regions, records);
}

void clipboard_put_object_link(std::string_view document_path, std::string_view item) {
    // The program's name serves as the class name, the first of the three fields.
    platform::put_clipboard(clipboard_format::object_link,
                            make_link_data(message_text(message::program_name), document_path, item));
}

void clipboard_put_metafile(const metafile_picture& picture) {
    platform::put_clipboard(clipboard_format::metafile, placeable_metafile_bytes(picture));
}

std::optional<std::string> clipboard_get_text() {
    return terminated_text(clipboard_format::text);
}

std::optional<std::string> clipboard_get_unicode_text() {
    return terminated_text(clipboard_format::unicode_text);
}

std::optional<std::string> clipboard_get_rtf() {
    // Rich text is not cut at its first zero byte as plain text is, because its binary data may
    // contain zeros.
    const std::optional<std::string> rtf = platform::clipboard_data(clipboard_format::rich_text);
    return rtf ? std::optional(blank_after_closing_brace(*rtf)) : std::nullopt;
}

std::optional<std::string> clipboard_get_regions() {
    // Region records are cut at the first zero byte, so they must not contain one themselves.
    return terminated_text(clipboard_format::regions);
}

bool clipboard_has_text() {
    return platform::clipboard_has(clipboard_format::text);
}

bool clipboard_has_rtf() {
    return platform::clipboard_has(clipboard_format::rich_text);
}

bool clipboard_has_regions() {
    return platform::clipboard_has(clipboard_format::regions);
}

bool clipboard_has_bitmap() {
    return platform::clipboard_has(clipboard_format::bitmap);
}

bool clipboard_has_metafile() {
    return platform::clipboard_has(clipboard_format::metafile);
}

bool clipboard_is_empty() {
    return platform::clipboard_is_empty();
}

bool copy_marked_regions_to_clipboard() {
    // With nothing marked this returns quietly; only a failed copy brings up a message.
    if (marked_regions().empty())
        return false;
    stream buffer;
    if (!copy_marked_region_to_buf_file(buffer)) {
        show_error_message(message::out_of_memory);
        return false;
    }
    clipboard_put_regions(buffer.bytes());
    // The put reports nothing, so the clipboard itself is asked whether the format has arrived.
    return clipboard_has_regions();
}

bool copy_marked_region_to_clipboard() {
    const std::optional<box> area = marked_regions_box();
    const box& visible = document_at().visible_box;
    // A range that is scrolled wholly out of view has no window area to copy, so it counts as a
    // failure.
    if (!area || !boxes_overlap(*area, visible))
        return false;
    // Only the visible part is taken: if the range runs from 100 to 500 down the document and the
    // view ends at 300, the bitmap covers 100 to 300. The cut is made in document coordinates,
    // before the conversion to the window's.
    const box shown = doc_to_window(intersect_boxes(*area, visible));
    copy_window_area_to_clipboard(shown, [&shown] {
        // The callback redraws the area, and drawing it must not set off a recalculation. The flag
        // gets its former value back when the callback returns.
        const scoped_value suppressed(eqn_context.recalc_suppressed, true);
        repaint_box(shown);
    });
    return true;
}

bool copy_marked_regions_as_picture() {
    const std::optional<box> area = marked_regions_box();
    // The range is not cut to the view here, so parts that are scrolled away are passed on for
    // drawing too. With nothing marked, the picture is null and the clipboard stays untouched.
    const std::shared_ptr<metafile_picture> picture = area ? render_box_to_picture(*area, true) : nullptr;
    if (picture)
        clipboard_put_metafile(*picture);
    return picture != nullptr;
}

} // namespace solvane
