// The vocabulary in which the editor speaks of a tree: the two sides of a node, and the families of kinds.
#pragma once

#include "core/tree/expr_node.h"

#include <algorithm>
#include <initializer_list>

namespace solvane {

// Most rules of the editor come as mirror images; a side lets one function serve both.
enum class side { left, right };

[[nodiscard]] constexpr side opposite(side which) {
    return which == side::left ? side::right : side::left;
}

[[nodiscard]] inline expr_node* operand_on(side which, const expr_node* node) {
    return which == side::left ? left_operand(node) : right_operand(node);
}

inline void set_operand_on(side which, expr_node* parent, expr_node* child) {
    (which == side::left ? set_left_child : set_right_child)(parent, child);
}

[[nodiscard]] inline bool hangs_on(side which, const expr_node* node) {
    return node->parent != nullptr && operand_on(which, node->parent) == node;
}

[[nodiscard]] inline side side_of(const expr_node* operand) {
    return hangs_on(side::left, operand) ? side::left : side::right;
}

[[nodiscard]] inline expr_node* outermost_descendant(side which, expr_node* node) {
    return which == side::left ? leftmost_descendant(node) : rightmost_descendant(node);
}

// Grouping bits are ignored; false for null.
[[nodiscard]] inline bool is_one_of(const expr_node* node, std::initializer_list<node_kind> kinds) {
    return std::ranges::any_of(kinds, [node](node_kind kind) { return node_is(node, kind); });
}

// The root, or an error node below it.
[[nodiscard]] inline bool is_above_expression(const expr_node* node) {
    return node == nullptr || node->is(node_kind::eroot) || is_error_kind(node->kind);
}

[[nodiscard]] inline bool is_top_expression(const expr_node* node) {
    return is_above_expression(node->parent);
}

[[nodiscard]] inline bool is_name_or_placeholder(const expr_node* node) {
    return node_is(node, node_kind::name) || node_is(node, node_kind::null);
}

[[nodiscard]] inline bool is_definition_node(const expr_node* node) {
    return node_is(node, node_kind::define) || node_is(node, node_kind::globeq);
}

[[nodiscard]] inline bool is_function_name(const expr_node* node) {
    return node_is(node->parent, node_kind::pair) && node->parent->left == node;
}

[[nodiscard]] inline bool is_unclosed_paren(const expr_node* node) {
    return node->kind == node_kind::waiting_parens || node->is(node_kind::lparen);
}

[[nodiscard]] inline bool is_limit_operator(const expr_node* node) {
    return is_one_of(node, {node_kind::limit, node_kind::limitplus, node_kind::limitmin});
}

[[nodiscard]] inline bool is_indexed_sum_or_product(const expr_node* node) {
    return is_one_of(node, {node_kind::vbindsum, node_kind::vbindprod});
}

// An operator that is typed as a template of places: an integral, an indexed sum, a limit and the like.
[[nodiscard]] inline bool is_template_operator(const expr_node* node) {
    return is_limit_operator(node) || is_indexed_sum_or_product(node) ||
           is_one_of(node, {node_kind::integral, node_kind::nthderiv, node_kind::indefintg});
}

// The operators written "variable, operator, expression", which take only the name before them as their left operand.
[[nodiscard]] inline bool is_range_operator(const expr_node* node) {
    return node->is(node_kind::sum) || node->is(node_kind::prod) || node->is(node_kind::derivative);
}

// A pair of limits or a matrix link: structure on which the cursor never rests.
[[nodiscard]] inline bool is_link_node(const expr_node* node) {
    return node_is(node, node_kind::bind) || node_is(node, node_kind::inarray);
}

} // namespace solvane
