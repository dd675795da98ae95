// The commands of the symbolic processor. No menu of this edition has them, but their ids are served.
#pragma once

#include "resources/menu_id.h"

namespace solvane {

void load_symbolic_processor();

// Ignores any other id.
void run_symbolic_command(menu_id id);

} // namespace solvane
