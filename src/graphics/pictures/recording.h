// Drawing regions into a bitmap or a metafile: these switch the drawing layer's target, and the regions' own drawing
// runs unchanged. Neither kind nests with itself.
#pragma once

namespace solvane {

struct bitmap_picture;
struct metafile_picture;

// The picture is one from `new_blank_bitmap`. While printing both do nothing, and the drawing goes to the page.
void begin_offscreen_drawing(bitmap_picture& picture);
void end_offscreen_drawing();

// Records the box with that origin and size, to be played at its own size. These set and clear
// `draw_state.recording` themselves. The picture has no bits until `end_metafile`.
[[nodiscard]] metafile_picture* begin_metafile(int origin_y, int origin_x, int height, int width);
void end_metafile(metafile_picture& picture);

// The same for a picture that scales to the box that it is played into.
void begin_sized_metafile(int origin_y, int origin_x, int height, int width);
[[nodiscard]] metafile_picture* end_sized_metafile();

} // namespace solvane
