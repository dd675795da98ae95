// Integrals, derivatives and roots: the routines that evaluate an expression again and again.
#pragma once

namespace solvane {

struct eqn_region;
struct expr_node;

// Evaluates its operands itself and pushes the integral. The variable has a value cell of its own.
void integral_op(eqn_region* region, expr_node* node);

// The values of the variable and of the expression are on the stack; for the nth derivative, above the order.
// The variable's node shares the record of its definition.
void derivative_op(eqn_region* region, expr_node* node);
void nth_derivative_op(eqn_region* region, expr_node* node);

// The values of the expression and of the variable are on the stack.
void root_builtin(eqn_region* region, expr_node* node);

} // namespace solvane
