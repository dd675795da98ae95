// Names and numbers. A name may end in a suffix that is lowered (after a period) or raised (after a backquote).
#pragma once

#include "equation/layout/node_walk.h"

namespace solvane {

void layout_name_leaf(const node_context& at);

// Draws the text of a `name` node in its own font, at its box.
void draw_name_leaf(const expr_node& name);

} // namespace solvane
