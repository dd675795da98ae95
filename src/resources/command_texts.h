// What the status bar, the tool tips and the help say about each command.
#pragma once

#include "resources/menu_id.h"

#include <span>
#include <string_view>

namespace solvane {

struct command_text {
    menu_id id;
    std::string_view title;
    std::string_view prompt;
};

[[nodiscard]] std::span<const command_text> command_texts();

// Null for a command that has no texts, such as a cursor key. A range of ids is listed under its first.
[[nodiscard]] const command_text* find_command_text(menu_id id);

} // namespace solvane
