// The clipboard, in the formats that the program exchanges. A put adds its format to what is there: clear first.

#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace solvane {

struct bitmap_picture;
struct metafile_picture;

void clipboard_clear();

void clipboard_put_text(std::string_view text);
void clipboard_put_rtf(std::string_view rtf);

// Region records, as the transfer file holds them.
void clipboard_put_regions(std::string_view records);

// What another program needs to link to `item` of the worksheet at `document_path`.
void clipboard_put_object_link(std::string_view document_path, std::string_view item);

// The picture is copied; the caller keeps its own.
void clipboard_put_metafile(const metafile_picture& picture);

// Each gives nothing when the clipboard lacks the format.
[[nodiscard]] std::optional<std::string> clipboard_get_text();
// The same text in UTF-8.
[[nodiscard]] std::optional<std::string> clipboard_get_unicode_text();
// What follows the brace that closes the document comes as blanks.
[[nodiscard]] std::optional<std::string> clipboard_get_rtf();
[[nodiscard]] std::optional<std::string> clipboard_get_regions();

[[nodiscard]] bool clipboard_has_text();
[[nodiscard]] bool clipboard_has_rtf();
[[nodiscard]] bool clipboard_has_regions();
[[nodiscard]] bool clipboard_has_bitmap();
[[nodiscard]] bool clipboard_has_metafile();
[[nodiscard]] bool clipboard_is_empty();

// The marked regions on the clipboard. Each adds one format and returns true when it did: the private region
// format, a bitmap of the window area that the range covers, and a metafile.
bool copy_marked_regions_to_clipboard();
bool copy_marked_region_to_clipboard();
bool copy_marked_regions_as_picture();

} // namespace solvane
