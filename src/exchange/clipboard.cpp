// The program's formats on the desktop's clipboard.

#include "exchange/clipboard.h"

#include "core/base/messages.h"
#include "graphics/pictures/bitmap_picture.h"
#include "graphics/pictures/metafile_picture.h"
#include "platform/clipboard.h"

#include <algorithm>

namespace solvane {
namespace {

using platform::clipboard_format;

// Some programs pad what they put with zero bytes.
std::optional<std::string> terminated_text(clipboard_format format) {
    const std::optional<std::string> data = platform::clipboard_data(format);
    return data ? std::optional(data->substr(0, data->find('\0'))) : std::nullopt;
}

// Some programs fill their block with zero bytes after the closing brace; these become blanks. RTF that is cut short
// keeps all of its text.
std::string blank_after_last_brace(std::string rtf) {
    const std::size_t last = rtf.rfind('}');
    if (last != std::string::npos)
        std::replace(rtf.begin() + static_cast<std::ptrdiff_t>(last + 1), rtf.end(), '\0', ' ');
    return rtf;
}

std::string make_link_data(std::string_view class_name, std::string_view document, std::string_view item) {
    std::string data;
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
    platform::put_clipboard(clipboard_format::object_link,
                            make_link_data(message_text(message::program_name), document_path, item));
}

void clipboard_put_metafile(const metafile_picture& picture) {
    platform::put_clipboard(clipboard_format::metafile, placeable_metafile_bytes(picture));
}

std::optional<std::string> clipboard_get_text() {
    return terminated_text(clipboard_format::text);
}

std::optional<std::string> clipboard_get_rtf() {
    const std::optional<std::string> rtf = platform::clipboard_data(clipboard_format::rich_text);
    return rtf ? std::optional(blank_after_last_brace(*rtf)) : std::nullopt;
}

std::optional<std::string> clipboard_get_regions() {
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

} // namespace solvane
