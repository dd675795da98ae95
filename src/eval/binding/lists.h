// The items of comma lists, and the arguments of function applications.
#pragma once

#include "core/tree/expr_node.h"

#include <vector>

namespace solvane {

// Visits the items from first to last, however the commas nest. A node that is no list is its only item.
template <class Visitor>
void for_each_item(expr_node* list, const Visitor& visit) {
    expr_node* link = list;
    while (node_is(link, node_kind::sequence)) {
        link = link->left;
    }
    visit(link);
    while (link != list) {
        link = link->parent;
        for_each_item(link->right, visit);
    }
}

[[nodiscard]] std::vector<expr_node*> list_items(expr_node* list);

// Item n, from 0, or the last one when the list is shorter.
[[nodiscard]] expr_node* plot_trace_item(expr_node* list, int n);

// What stands between the parentheses of f(...).
[[nodiscard]] inline expr_node* argument_list(const expr_node* application) {
    expr_node* arguments = application->right;
    return node_is(arguments, node_kind::parens) ? arguments->right : arguments;
}

// Argument `index`, from 0, of the `count` that the application has; the application itself when it has none.
[[nodiscard]] expr_node* argument_node_at(expr_node* application, int index, int count);

// The node inside any parentheses that only group it, those of a matrix included.
[[nodiscard]] expr_node* strip_groups(expr_node* node);

// The elements of a matrix literal in column-major order, given the first link of its chain.
[[nodiscard]] std::vector<expr_node*> matrix_elements(expr_node* first_link);

} // namespace solvane
