// The items of comma lists, and the arguments of function applications.
#pragma once

#include <vector>

namespace solvane {

struct expr_node;

// From first to last, however the commas nest. A node that is no list is its only item.
[[nodiscard]] std::vector<expr_node*> list_items(expr_node* list);

// Item n, from 0, or the last one when the list is shorter.
[[nodiscard]] expr_node* plot_trace_item(expr_node* list, int n);

// What stands between the parentheses of f(...).
[[nodiscard]] expr_node* argument_list(const expr_node* application);

// Argument `index`, from 0, of the `count` that the application has; the application itself when it has none.
[[nodiscard]] expr_node* argument_node_at(expr_node* application, int index, int count);

// The node inside any parentheses that only group it, those of a matrix included.
[[nodiscard]] expr_node* strip_groups(expr_node* node);

// The elements of a matrix literal in column-major order, given the first link of its chain.
[[nodiscard]] std::vector<expr_node*> matrix_elements(expr_node* first_link);

// A definition or a global definition.
[[nodiscard]] bool is_definition_node(const expr_node* node);

} // namespace solvane
