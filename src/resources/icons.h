// The program's icon, and those of the bars' buttons.
#pragma once

#include "platform/icon.h"
#include "resources/menu_id.h"

namespace solvane {

[[nodiscard]] platform::icon program_icon();

// Empty for a command that has no button.
[[nodiscard]] platform::icon command_icon(menu_id id);

} // namespace solvane
