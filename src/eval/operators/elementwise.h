// Applies an operator or a function to arrays one element at a time.
#pragma once

#include "eval/values/operand_check.h"

#include <functional>
#include <span>

namespace solvane {

// `types` describes the top entries of the stack, the deepest first. An array is split unless its type asks for one.
[[nodiscard]] bool has_array_to_split(std::span<const arg_type_code> types);

// For each element, pushes the arguments and calls `apply`, which replaces them by a scalar. The array of the results
// takes the place of the arguments. Arrays of different sizes are blamed on `node`.
void apply_elementwise(eqn_region* region, expr_node* node, std::span<const arg_type_code> types,
                       const std::function<void()>& apply);

} // namespace solvane
