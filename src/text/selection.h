// The commands that move the caret and make the selection.

#pragma once

#include <string_view>

namespace solvane {

enum class command_code : int;

// One of the skip commands, or `wordselect`. The argument holds two flags: extend the selection, and Ctrl is held.
void move_caret_command(command_code code, std::string_view argument);

// Sets an anchor, then selects from it to the caret, then clears the selection.
void text_mark_command();

// Puts the caret at a point relative to the region's anchor.
void set_cursor_position(int row, int column);

} // namespace solvane
