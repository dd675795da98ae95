// Runs a function on its arguments, which are the top entries of the value stack, the first one deepest.
//
// Every routine that it calls finds all its arguments there, already checked against the catalogue, and replaces them
// by one result. One that fails calls set_math_error() or set_eval_error(), and may leave the stack as it is.
#pragma once

#include "eval/values/function_id.h"
#include "eval/values/value_entry.h"

namespace solvane {

struct eqn_region;
struct expr_node;

using scalar_function = complex_number (*)(complex_number);

// The routine of a function of one scalar, such as sin, which takes any real number but 0 with no check at all; null
// for every other function.
[[nodiscard]] scalar_function scalar_routine_of(function_id id);

// `node` is the application. With `by_node` a wrong argument is marked itself; without, as when an extension calls,
// the application is.
void call_builtin_function(eqn_region* region, expr_node* node, function_id id, bool by_node = true);

// Evaluates the condition of if(), then only the branch that it chooses.
void if_builtin(eqn_region* region, expr_node* node);

} // namespace solvane
