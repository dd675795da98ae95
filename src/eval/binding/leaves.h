// Binding of the leaves of a tree: numbers become constants, and names are tied to what they stand for.
#pragma once

#include "eval/values/function_id.h"

#include <cstddef>
#include <optional>
#include <string_view>

namespace solvane {

struct eqn_region;
struct expr_node;

// What the text of a number leaf stands for: "12", "2.5i", "1E5h", "17o", or "3M" (so many base units).
struct number_literal {
    double value = 0;
    bool is_imaginary = false;
    std::optional<std::size_t> dimension; // the index of its base dimension, when it is so many base units
};

// Nothing for a text that is no number as a whole, such as "1.2.3" or "7e": its leaf shows "error in constant".
[[nodiscard]] std::optional<number_literal> read_number_literal(std::string_view text);

// True on success.
bool bind_name_or_number(eqn_region* region, expr_node* leaf);

// Gives the name the value of a built-in or extension function.
void bind_name_to_function(expr_node* name, function_id id);

// Makes the name share the value and copy the units of a defining name.
void bind_name_to_definition(expr_node* name, const expr_node* definition);

// Gives the name an empty cell that other names can be bound to.
void give_value_cell(expr_node* name);

// Makes a name's value its own cell, copying a shared one. False, with the error attached, when there is no memory.
bool mark_node_evaluated(eqn_region* region, expr_node* name);

} // namespace solvane
