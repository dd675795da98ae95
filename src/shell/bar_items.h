// What the tool bar, the font bar and the palette have in common.
#pragma once

#include "platform/bar.h"
#include "resources/menu_id.h"

namespace solvane {

// Each has the icon and the name of its command.
[[nodiscard]] platform::bar_item bar_button(menu_id id);
[[nodiscard]] platform::bar_item bar_toggle(menu_id id);
[[nodiscard]] platform::bar_item bar_list(menu_id id, int characters);
[[nodiscard]] platform::bar_item bar_separator();

// Hides or shows a bar, and checks its "Hide" item to match.
void toggle_bar(platform::bar& bar, menu_id hide_item);

} // namespace solvane
