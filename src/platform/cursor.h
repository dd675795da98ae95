// The shapes of the mouse pointer, taken from the desktop's theme.
#pragma once

#include <optional>

namespace solvane::platform {

enum class cursor {
    arrow,
    busy,
    text,
    cross,
    hand,
    help,
    move,
    drag_copy,
    forbidden,
    size_horizontal,
    size_vertical,
    size_diagonal,
};

// Shows one shape over every window of the program; nothing gives each window its own again.
void set_override_cursor(std::optional<cursor> shape);
[[nodiscard]] std::optional<cursor> override_cursor();

} // namespace solvane::platform
