// Binding of definitions: of variables, elements, columns, matrices of names, functions and data files.
#pragma once

namespace solvane {

struct eqn_region;
struct expr_node;

// When the region must be evaluated, gives what it defines a new cell and stamp. True on success.
bool bind_definition(eqn_region* region, expr_node* definition);

} // namespace solvane
