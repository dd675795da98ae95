// The interpreter's tables, one for each topic. A code that is in none goes to the editors.
#pragma once

#include "core/commands/command_code.h"

#include <span>
#include <string_view>

namespace solvane {

using command_handler = void (*)(std::string_view text);

struct command_entry {
    command_code code;
    command_handler run;
};

[[nodiscard]] std::span<const command_entry> book_commands();
[[nodiscard]] std::span<const command_entry> edit_commands();
[[nodiscard]] std::span<const command_entry> file_commands();
[[nodiscard]] std::span<const command_entry> key_commands();
[[nodiscard]] std::span<const command_entry> mouse_commands();
[[nodiscard]] std::span<const command_entry> setting_commands();
[[nodiscard]] std::span<const command_entry> view_commands();

// The handler of a command that takes no argument.
template <auto Action>
void without_text(std::string_view) {
    Action();
}

// True from a scroll bar's first command until its end.
[[nodiscard]] bool scroll_bar_held();

} // namespace solvane
