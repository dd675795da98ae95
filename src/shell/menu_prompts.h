// The line in the status bar that explains a menu item or a button.
#pragma once

#include "resources/menu_id.h"

namespace solvane {

// Says what the command does.
void show_menu_help(menu_id id);

// Says why the command cannot be used now.
void show_refusal_prompt(menu_id id);

} // namespace solvane
