// Bitmap pictures: those of picture regions, and the cached images of other regions. Whoever is given a new picture
// owns it, and gives it to `free_picture`.
#pragma once

#include "graphics/pictures/dib.h"
#include "platform/surface.h"

#include <functional>
#include <memory>
#include <string>

namespace solvane {

class stream;
struct box;

struct bitmap_picture {
    // The size that it is drawn at, in document units.
    int display_width = 0;
    int display_height = 0;
    // Its own size in pixels.
    int bitmap_width = 0;
    int bitmap_height = 0;

    // A picture that was loaded keeps its pixels as they came; a blank one has a surface to draw on instead.
    dib stored;
    std::unique_ptr<platform::surface> canvas;
};

// Filled with the normal background, for `begin_offscreen_drawing`. Null for an empty or absurd size.
[[nodiscard]] bitmap_picture* new_blank_bitmap(int width, int height);
[[nodiscard]] bitmap_picture* new_bitmap_picture(dib bitmap);
[[nodiscard]] bitmap_picture* copy_picture(const bitmap_picture& picture);
// Takes null too.
void free_picture(bitmap_picture* picture);

[[nodiscard]] platform::image picture_image(const bitmap_picture& picture);

// Null when the file cannot be read or is no sound bitmap.
[[nodiscard]] bitmap_picture* load_bmp_file(const std::string& path);
// Reads the raw BMP data that old worksheets hold, and leaves the stream after it. Null on failure.
[[nodiscard]] bitmap_picture* load_bmp_from_document(stream& input);

// Copies a cached image into the current document's window, its top left corner at (x, y). Nothing while printing.
void blit_picture(const bitmap_picture& picture, int y, int x);
// Draws at the region origin and the display size, on whatever the target is.
void draw_picture(const bitmap_picture& picture);

// After a resize by the mouse: a display size within a grid step of the bitmap's own becomes that.
void move_region_snapped(bitmap_picture& picture, int added_width, int added_height);

// Puts on the clipboard a picture of an area of the current document's window (in window units, its bottom row and
// right column included), as `paint` draws it afresh: the drawing goes to a copy of the window and leaves out the marks
// that only the screen shows, so that the window stays as it was. Beeps when the area is outside the window.
void copy_window_area_to_clipboard(const box& area, const std::function<void()>& paint);

// Pasting: import, which is true when the clipboard held a usable bitmap; then ask its size and take it, once.
[[nodiscard]] bool import_clipboard_bitmap();
[[nodiscard]] platform::extent clipboard_bitmap_size();
[[nodiscard]] bitmap_picture* take_clipboard_bitmap();

// Lets go of an imported bitmap or metafile that was never taken.
void free_picture_imports();

} // namespace solvane
