// For each operator: the routine that computes it, and what the walk does before calling that.
#pragma once

#include "core/tree/node_kind.h"

namespace solvane {

struct eqn_region;
struct expr_node;

enum class operand_handling {
    evaluated,   // they are on the stack when the handler is called
    checked,     // the same, and of the types that the operator's syntax row names
    vectorized,  // the same; under the vectorize operator, arrays are taken element by element
    per_element, // the same, everywhere
    by_handler,  // the handler evaluates what it needs
};

struct op_handler {
    void (*apply)(eqn_region* region, expr_node* node) = nullptr; // null leaves the operands' values on the stack
    operand_handling operands = operand_handling::evaluated;
};

[[nodiscard]] const op_handler& op_handler_of(node_kind kind);

} // namespace solvane
