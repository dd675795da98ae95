// The main window: its creation, its events and its closing.
#pragma once

#include "resources/menu_id.h"

namespace solvane {

namespace platform {
class frame;
}

// Creates the frame, hidden, with its menus and accelerators.
void create_main_frame();
void destroy_main_frame();

// Null before start-up and after shutdown.
[[nodiscard]] platform::frame* main_frame();

void enable_frame_accelerators(bool enabled);

// Closes the documents and ends the event loop, unless one of them refuses.
void close_main_frame();

[[nodiscard]] bool is_frame_closed();

} // namespace solvane
