// For each kind of operator: where it may stand, what units it needs and gives, and whether it is folded.
#pragma once

#include "core/tree/node_kind.h"

namespace solvane {

struct eqn_region;
struct expr_node;

enum class operand_binding {
    first,   // the operands are bound before the rule is applied
    folded,  // the same, and with constant operands the node becomes a constant
    by_rule, // the rule binds them as it needs
};

struct binding_rule {
    bool (*apply)(eqn_region* region, expr_node* node) = nullptr; // null for a kind that has no meaning
    operand_binding operands = operand_binding::first;
};

[[nodiscard]] const binding_rule& binding_rule_of(node_kind kind);

// Checks the bound indices of an element or column, and notes on the node the ORIGIN from which they count.
bool bind_subscript(eqn_region* region, expr_node* node);

} // namespace solvane
