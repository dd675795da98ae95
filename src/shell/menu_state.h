// Which menu items can be chosen, and which are checked.
#pragma once

#include "resources/menus.h"

namespace solvane {

// Brings the items of a popup into line with the state of the program; called as it opens.
void update_menu_state(menu_popup popup);

// Whether an accelerator may act: false when its command has a menu item and that is grey now.
[[nodiscard]] bool accelerator_allowed(menu_id id);

} // namespace solvane
