// The sets of commands that help mode and long operations treat alike.
#pragma once

#include "resources/menu_id.h"

namespace solvane {

// Cursor and page movement, which still runs in help mode.
[[nodiscard]] bool is_help_mode_command(menu_id id);

// Editing keys, which help mode neither runs nor explains.
[[nodiscard]] bool is_help_ignored_command(menu_id id);

// Commands that wait for the end of a long operation without cutting off the input that follows them.
[[nodiscard]] bool is_busy_passthrough_command(menu_id id);

// The commands that the symbolic processor carries out.
[[nodiscard]] bool is_symbolic_command(menu_id id);

// The first id of the range that `id` lies in (windows, books, rule packs, recent files); otherwise `id` itself.
[[nodiscard]] menu_id fold_command_id(menu_id id);

} // namespace solvane
