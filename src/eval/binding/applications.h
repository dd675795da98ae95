// Binding of function applications. Each is true on success.
#pragma once

namespace solvane {

struct eqn_region;
struct expr_node;

bool bind_function_application(eqn_region* region, expr_node* application);

// The first argument of a data-file function names a file, and gets its slot; the others are bound as usual.
bool define_output_file_variable(eqn_region* region, expr_node* application);

// "find" or "minerr", in any case.
[[nodiscard]] bool is_solver_name(const expr_node* name);

} // namespace solvane
