// Switching the drawing layer to a bitmap or a metafile, and back.
#include "graphics/pictures/recording.h"

#include "graphics/draw/draw_state.h"
#include "graphics/pictures/bitmap_picture.h"
#include "graphics/pictures/metafile_picture.h"
#include "graphics/pictures/wmf_recorder.h"

namespace solvane {

namespace {

// Points the drawing layer's global state at an offscreen bitmap or at a metafile recorder, and
// takes it away again. The one recorder lives here from a begin call until `end_metafile`, and
// `draw_state.recording_dc` is a bare pointer to it. Both metafile pairs share it, so a sized
// recording cannot run inside the other kind.
std::unique_ptr<wmf_recorder> recorder;

void begin_recording(const platform::rect& area, wmf_recorder::sizing kind) {
    recorder = std::make_unique<wmf_recorder>(area, kind);
    draw_state.recording_dc = recorder.get();
    draw_state.recording = true;
}

} // namespace

void begin_offscreen_drawing(bitmap_picture& picture) {
    if (is_printing())
        return;
    draw_state.offscreen_dc = picture.canvas.get();
    draw_state.offscreen = true;
}

void end_offscreen_drawing() {
    if (is_printing())
        return;
    draw_state.offscreen = false;
    draw_state.offscreen_dc = nullptr;
}

metafile_picture* begin_metafile(int origin_y, int origin_x, int height, int width) {
    begin_recording(platform::rect_at({origin_x, origin_y}, {width, height}), wmf_recorder::sizing::own_size);
    return new metafile_picture;
}

// Without a recording under way the picture stays as it was. The drawing state lets go of the
// recorder before `reset` destroys it, so no pointer to it is left behind.
void end_metafile(metafile_picture& picture) {
    draw_state.recording = false;
    draw_state.recording_dc = nullptr;
    if (!recorder)
        return;
    const platform::extent size = document_to_himetric(recorder->size());
    picture = {size.width, size.height, map_mode::anisotropic, recorder->finish()};
    recorder.reset();
}

void begin_sized_metafile(int origin_y, int origin_x, int height, int width) {
    begin_recording(platform::rect_at({origin_x, origin_y}, {width, height}), wmf_recorder::sizing::sized);
}

metafile_picture* end_sized_metafile() {
    auto* picture = new metafile_picture;
    end_metafile(*picture);
    return picture;
}

} // namespace solvane
