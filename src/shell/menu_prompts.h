// The line in the status bar that explains a menu item or a button.
#pragma once

#include "resources/menu_id.h"

namespace solvane {

// Says what the command does.
void show_menu_help(menu_id id);

// The same, or for a greyed item or a refused button the reason why it cannot be used now.
void show_menu_prompt(menu_id id, bool enabled);

} // namespace solvane
