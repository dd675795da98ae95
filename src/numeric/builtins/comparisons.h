// The comparison operators, on the two top entries of the value stack. Each gives 1 or 0; as a constraint of a solve
// block it gives a residual instead, which is 0 where the constraint is met.
#pragma once

namespace solvane {

struct eqn_region;
struct expr_node;

void equals_compare_op(eqn_region* region, expr_node* node);
void not_equals_op(eqn_region* region, expr_node* node);
void greater_op(eqn_region* region, expr_node* node);
void less_op(eqn_region* region, expr_node* node);
void greater_equal_op(eqn_region* region, expr_node* node);
void less_equal_op(eqn_region* region, expr_node* node);

} // namespace solvane
