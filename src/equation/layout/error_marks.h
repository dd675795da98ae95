// Errors on an equation. An undefined name is shown inverted; any other message stands in a red frame under the
// expression, with a line to each node that caused it.
#pragma once

#include "equation/layout/node_walk.h"

namespace solvane {

// Both take the root, below which the error nodes hang.
void layout_error_chain(const node_context& root);
void draw_error_markers(const node_context& root);
// Only the messages in their frames and the lines to their nodes: drawing them again changes nothing.
void draw_error_texts(const node_context& root);

} // namespace solvane
