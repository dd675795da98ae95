// Elements and columns of arrays: reading them, and making room for one that is being defined.
#pragma once

#include "eval/values/value_entry.h"
#include "resources/message.h"

#include <optional>

namespace solvane {

struct eqn_region;
struct expr_node;

inline constexpr int largest_index = 16'000'000;

// The integer that x stands for. Nothing, with an error attached to the node, when x is no integer or is beyond
// largest_index; `error`, when given, replaces the usual messages.
[[nodiscard]] std::optional<int> real_to_index(eqn_region* region, expr_node* node, double x,
                                               message error = message::none);

// Handles an element and a column: the array and its indices are on the stack.
void subscript_op(eqn_region* region, expr_node* node);

struct element_place {
    int row = 0;
    int col = 0;
};

// For a subscript on the left of a definition: evaluates its indices and makes the element, counted from 0, exist.
[[nodiscard]] std::optional<element_place> make_room_for_target(eqn_region* region, expr_node* target);

// Makes the element exist in the array of a value record; new elements are 0. False with an error attached.
bool grow_array_for_index(eqn_region* region, expr_node* node, value_entry& variable, element_place place);

// Replaces the array on top of the stack by one of its columns.
void take_column(int col);

} // namespace solvane
