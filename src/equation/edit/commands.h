// The one door through which commands and typed characters reach a math region.
#pragma once

#include "core/commands/command_code.h"

#include <string_view>

namespace solvane {

struct eqn_region;

// `row` and `column`, relative to the region's anchor, are used by `begin_editing` only, which makes a new empty
// equation for the document's current region when `equation` is null.
// True after a command on the region as a whole, or when the document scrolled to show the cursor.
bool eqn_cmd(eqn_region* equation, command_code code, std::string_view argument, int row, int column);

// True when it scrolled.
bool eqn_scroll_cursor_into_view();

} // namespace solvane
