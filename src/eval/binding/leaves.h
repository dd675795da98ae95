// Binding of the leaves of a tree: numbers become constants, and names are tied to what they stand for.
#pragma once

#include "eval/values/function_id.h"

namespace solvane {

struct eqn_region;
struct expr_node;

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
