// The desktop's clipboard.
#pragma once

#include "platform/image.h"

#include <optional>
#include <string>
#include <string_view>

namespace solvane::platform {

enum class clipboard_format {
    text,         // Windows-1252 here and UTF-8 outside; line ends pass as they are.
    unicode_text, // The same text in UTF-8 here too, for what gives each letter its nearest form.
    rich_text,    // text/rtf
    bitmap,       // Through `put_clipboard_image` and `clipboard_image`.
    metafile,     // image/x-wmf: a placeable metafile.
    regions,      // This and the rest are private types.
    native,
    object_link,
    owner_link,
};

void clear_clipboard();

// A put adds its format to those put since the last clear.
void put_clipboard(clipboard_format format, std::string_view bytes);
void put_clipboard_image(const image& picture);

[[nodiscard]] bool clipboard_has(clipboard_format format);
// True when it holds nothing at all, in any format.
[[nodiscard]] bool clipboard_is_empty();

[[nodiscard]] std::optional<std::string> clipboard_data(clipboard_format format);
// What is transparent comes out white.
[[nodiscard]] std::optional<image> clipboard_image();

} // namespace solvane::platform
