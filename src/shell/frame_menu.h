// The frame's menu bar: built from the resources, with the parts that change while the program runs.
#pragma once

#include "resources/menu_id.h"

namespace solvane {

namespace platform {
class menu_bar;
}

void create_frame_menus(platform::menu_bar& menus);

// Also true for a command whose item is not in the menus at present.
[[nodiscard]] bool is_menu_command_enabled(menu_id id);

} // namespace solvane
