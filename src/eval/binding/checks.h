// What binding requires of a node. Each check is true when satisfied; else it has attached its error.
#pragma once

namespace solvane {

struct dimension_vector;
struct eqn_region;
struct expr_node;

// While the body of a function definition is bound the units of its parameters are unknown, and these hold of anything.
[[nodiscard]] bool dims_all_zero(const expr_node* node);
[[nodiscard]] bool dims_equal(const dimension_vector& a, const dimension_vector& b);

bool require_same_units(eqn_region* region, expr_node* a, expr_node* b);
bool require_dimensionless(eqn_region* region, expr_node* node);
bool require_name(eqn_region* region, expr_node* node);
bool require_arg_count(int count, eqn_region* region, expr_node* application);

// Every item of a list of arguments or indices is dimensionless.
bool require_dimensionless_args(eqn_region* region, expr_node* list);

// Every item of a comma list, or the one node that is no list, has these dimensions.
bool check_units_compatible(eqn_region* region, expr_node* list, const dimension_vector& dimensions);

} // namespace solvane
