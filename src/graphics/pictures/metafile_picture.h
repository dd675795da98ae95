// Metafile pictures: those of picture regions, the cached images of zoomed regions, and what a copy puts on the
// clipboard. Whoever is given a new picture owns it, and gives it to `free_metafile_picture`.
#pragma once

#include "platform/geometry.h"

#include <optional>
#include <string>
#include <string_view>

namespace solvane {

class stream;

// The numbers are those that files hold.
enum class map_mode : int {
    unknown = -1,
    text = 1,
    low_metric = 2,
    high_metric = 3,
    low_english = 4,
    high_english = 5,
    twips = 6,
    isotropic = 7,
    anisotropic = 8,
};

inline constexpr int himetric_per_inch = 2540;

struct metafile_picture {
    // In hundredths of a millimetre; 0 for a picture read from a document.
    int x_extent = 0;
    int y_extent = 0;
    map_mode mapping_mode = map_mode::anisotropic;
    std::string bits; // the header and the records
};

// Takes null too.
void free_metafile_picture(metafile_picture* picture);

// Plays a cached image at its own size in the current document's window, its origin at (x, y).
void play_metafile_picture(const metafile_picture& picture, int x, int y);
// Plays the picture into a box of that size at the region origin, on whatever the target is.
void draw_metafile_picture(const metafile_picture& picture, int width, int height);

// Truncates.
[[nodiscard]] platform::extent document_to_himetric(platform::extent size);
// Rounds up.
[[nodiscard]] platform::extent metafile_extent_to_document(platform::extent himetric);

// The form in which a metafile goes to other programs, and comes from them: with a header that gives its size.
[[nodiscard]] std::string placeable_metafile_bytes(const metafile_picture& picture);
// Also takes a metafile without that header, which gets a default size.
[[nodiscard]] std::optional<metafile_picture> parse_placeable_metafile(std::string_view bytes);

// Pasting: import, which is true when the clipboard held a usable metafile; then ask about it and take it, once.
[[nodiscard]] bool import_clipboard_metafile();
[[nodiscard]] platform::extent clipboard_metafile_size();
[[nodiscard]] map_mode clipboard_metafile_map_mode();
[[nodiscard]] metafile_picture* take_clipboard_metafile();
void free_metafile_import();

[[nodiscard]] long metafile_byte_size(const metafile_picture& picture);
// Writes the bits as packed text. False when there are none, or the write fails.
[[nodiscard]] bool save_metafile_record(stream& output, const metafile_picture& picture);
// Reads as many bytes as the region's format text says. Null when they are not all there.
[[nodiscard]] metafile_picture* load_metafile_record(stream& input, std::string_view format);

} // namespace solvane
