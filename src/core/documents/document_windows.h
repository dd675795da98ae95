// Which window shows which document.
#pragma once

namespace solvane {

namespace platform {
class window;
}

// Enters the window of the current document.
void set_document_window(platform::window* window);
void forget_document_window(const platform::window* window);

// The window's slot, or -1.
[[nodiscard]] int find_document_slot(const platform::window* window);

// The window of a document (-1: the current one); null when it has none.
[[nodiscard]] platform::window* document_window(int doc);

} // namespace solvane
