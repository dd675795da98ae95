// The evaluation of a definition: stores a value in the cells that binding has prepared.
#pragma once

namespace solvane {

struct eqn_region;
struct expr_node;

// Evaluates both sides, and leaves nothing on the stack.
void definition_op(eqn_region* region, expr_node* definition);

} // namespace solvane
