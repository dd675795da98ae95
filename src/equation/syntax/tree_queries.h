// Small questions about a node's place in its equation, shared by the editor, the layout and the evaluator.
#pragma once

#include "core/tree/expr_node.h"

namespace solvane {

[[nodiscard]] bool is_unary_node(const expr_node* node);
// Null for a node that is not unary.
[[nodiscard]] expr_node* unary_operand(const expr_node* node);
[[nodiscard]] bool is_graphic_node(const expr_node* node);
// False for a definition, an evaluation, a solve operator, a plot and a sketch.
[[nodiscard]] bool is_plain_expression_region(const expr_node* node);

// Links `node` in the place of `old_node`, whose subtree is freed.
void replace_node(expr_node* old_node, expr_node* node);
// Gives the new placeholder.
expr_node* replace_by_placeholder(expr_node* node);
// The first placeholder, right operands before left ones; null if there is none.
[[nodiscard]] expr_node* find_placeholder(expr_node* tree);

// These two look from the node itself up to, but not at, the root.
[[nodiscard]] bool has_ancestor(const expr_node* start, const expr_node* target);
[[nodiscard]] expr_node* find_ancestor_of_kind(expr_node* node, node_kind kind);
// The `compute` node at or above the node, or null.
[[nodiscard]] expr_node* enclosing_evaluation(expr_node* node);
// The message number of the newest error on the node's equation; 0 without one.
[[nodiscard]] int get_node_error(expr_node* node);
// The 2-D plot at the top of the equation, or null.
[[nodiscard]] expr_node* get_plot_node(const eqn_region* equation);
// Where the evaluation round the node keeps its result format word; null outside an evaluation.
[[nodiscard]] std::uint32_t* result_format_location(expr_node* node);

// The pair that is a plot's left operand, or a comma list directly under it.
[[nodiscard]] bool is_in_plot_x_bounds(const expr_node* node);
// The top expression is of this kind, and the node is its right operand or lies inside it.
[[nodiscard]] bool is_in_right_operand_of(const eqn_region* equation, const expr_node* node, node_kind kind);
[[nodiscard]] bool has_no_open_paren(const expr_node* tree);
// Parentheses below the top of the tree, other than those of a function application.
[[nodiscard]] bool has_inner_parens(const expr_node* tree);

// The neighbours in reading order; null at either end.
[[nodiscard]] expr_node* next_in_order(expr_node* node);
[[nodiscard]] expr_node* prev_in_order(expr_node* node);
// The nearest name or placeholder, wrapping round at the ends; the node itself if there is no other.
[[nodiscard]] expr_node* next_leaf_stop(expr_node* node);
[[nodiscard]] expr_node* prev_leaf_stop(expr_node* node);

} // namespace solvane
