// What the window manager hears of the frame of a dialog, a message box or a window.
#pragma once

#include "platform/dialog.h"
#include "platform/frame.h"
#include "platform/geometry.h"
#include "platform/message_box.h"

namespace solvane::test {

enum class frame_kind { dialog, tool, other };

struct window_frame {
    frame_kind kind = frame_kind::other;
    bool has_minimise = false;
    bool has_maximise = false;
    bool resizable = false;
    platform::extent size;
    // What the caption needs, as the platform layer measures it.
    int caption_width = 0;
};

[[nodiscard]] window_frame frame_of(const platform::dialog& shown);
[[nodiscard]] window_frame frame_of(const platform::window& shown);
// Shows the box as the user would see it, but waits for no answer.
[[nodiscard]] window_frame frame_of(const platform::message_box& box);

} // namespace solvane::test
