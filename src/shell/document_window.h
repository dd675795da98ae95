// The windows of worksheets and of the book. A window never changes its worksheet itself: it turns each event into
// an engine command. What other folders may ask of these windows is declared in services.h.
#pragma once

#include "platform/geometry.h"

#include <string_view>

namespace solvane {

namespace platform {
class window;
}

// Minimised ones count.
[[nodiscard]] bool any_document_window();

// Asks what has to be asked before the window's document goes; false when the user wants to keep it.
[[nodiscard]] bool confirm_close_document(platform::window& window);

// Stops at the first refusal.
[[nodiscard]] bool query_close_all_documents();

// Asks nothing.
void close_all_documents();

void set_window_title_from_path(platform::window& window, std::string_view path);

// Tell the engine of a window's new size and of an area to paint, both given in screen pixels.
void post_window_size(int slot, platform::extent size);
void post_window_paint(platform::window& window, int slot, const platform::rect& area);

} // namespace solvane
