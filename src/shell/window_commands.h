// The commands that the active document window performs by posting engine commands.
#pragma once

#include "resources/menu_id.h"

namespace solvane {

// There must be an active document window. An id that means nothing here is ignored.
void run_window_command(menu_id id, int argument);

} // namespace solvane
