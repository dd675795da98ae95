// Pictures, plots and embedded objects in an equation: their sizes, their frames, and the calls to their owners.
// Both functions ignore any other kind of node.
#pragma once

#include "equation/layout/node_walk.h"

namespace solvane {

void layout_graphic_node(const node_context& at);
void draw_graphic_node(const node_context& at);

} // namespace solvane
