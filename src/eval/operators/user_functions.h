// Calls of functions: the application operator, functions that the worksheet defines, and calls from extensions.
#pragma once

#include "eval/values/value_entry.h"

namespace solvane {

enum class message : int;
struct eqn_region;
struct expr_node;

// Handles f(x, ...), and evaluates the arguments that it needs.
void function_apply_op(eqn_region* region, expr_node* application);

// Replaces the arguments on the stack by the function's value. An error in its body shows at `call`.
void call_user_function(function_value function, eqn_region* region, expr_node* call);

// Moves the errors of a function's body from its definition to the call.
void restore_after_user_function(eqn_region* definition, eqn_region* region, expr_node* call);

// Calls the function on top of the stack with the arguments below it, for an extension; the result replaces them all.
// Returns message::none on success; else the error, which is attached nowhere.
[[nodiscard]] message evalfunc_from_efi_core();

} // namespace solvane
