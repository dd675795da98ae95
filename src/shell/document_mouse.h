// The mouse in a document window: clicks, drags, double clicks, the wheel and the scroll bars.
#pragma once

#include "platform/event.h"

namespace solvane {

namespace platform {
class window;
}

void handle_document_mouse(platform::window& window, int slot, const platform::mouse_event& mouse);
void handle_document_wheel(int slot, const platform::wheel_event& wheel);
void handle_document_scroll(int slot, const platform::scroll_event& scroll);

// Ends the drag, if that window has one, where the mouse was last seen.
void abandon_mouse_drag(platform::window& window);

} // namespace solvane
