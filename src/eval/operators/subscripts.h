// Elements and columns of arrays: reading them, and making room for one that is being defined.
#pragma once

#include "eval/values/value_entry.h"

#include <optional>

namespace solvane {

enum class message : int;
struct eqn_region;
struct expr_node;

// The integer that x stands for. Nothing, with an error attached to the node, when x is no integer or is beyond
// 16 million; `error`, when given, replaces the usual messages.
[[nodiscard]] std::optional<int> real_to_index(eqn_region* region, expr_node* node, double x, message error = {});

// Handles an element and a column: the array and its indices are on the stack.
void subscript_op(eqn_region* region, expr_node* node);

struct element_place {
    int row = 0;
    int col = 0;
};

// Checks the operands of a subscript node, which are on the stack, and pops the indices. Rows and columns count from 0.
[[nodiscard]] std::optional<element_place> take_subscripts(eqn_region* region, expr_node* node);

// Makes the element exist in an array that owns its blocks; new elements are 0. False with an error attached.
bool grow_array_for_index(eqn_region* region, expr_node* node, value_entry& array, element_place place);

} // namespace solvane
