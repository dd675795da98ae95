// Whether the editing commands can act on what is selected now. The menus and the tool bar both ask.
#pragma once

namespace solvane {

[[nodiscard]] bool can_undo();
[[nodiscard]] bool can_copy();

// A result can be copied but not removed.
[[nodiscard]] bool can_clear();

// Whether the clipboard holds something that may go where the cursor is.
[[nodiscard]] bool clipboard_fits_cursor();

[[nodiscard]] bool book_window_active();

// True when the plot being edited shows an error, so that it has nothing to zoom, read off or label.
[[nodiscard]] bool edited_plot_has_error();

} // namespace solvane
