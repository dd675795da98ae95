// What units each built-in function needs of its arguments, and gives to its result.
#pragma once

#include "eval/values/function_id.h"

namespace solvane {

struct eqn_region;
struct expr_node;

// The arguments have been bound, and are as many as the function takes. True on success.
bool apply_function_units(eqn_region* region, expr_node* application, function_id id);

} // namespace solvane
