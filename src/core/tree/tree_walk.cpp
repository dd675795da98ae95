// Finding one's way in a tree: its top, its ends and the items of its lists.
#include "core/tree/tree_walk.h"

#include "core/tree/eqn_region.h"

namespace solvane {

// Finds nodes by following the links of a tree, without changing it. Going up uses `parent`; going
// down either asks the kind which operands exist or follows one side while the kind matches. The
// equation queries skip the root and error nodes first, then look at the expression below.
expr_node* expr_root(expr_node* node) {
    while (node != nullptr && node->parent != nullptr)
        node = node->parent;
    return node;
}

expr_node* leftmost_descendant(expr_node* node) {
    // Asking through `left_operand` stops at an error node, whose `left` is not an operand.
    while (node != nullptr && left_operand(node) != nullptr)
        node = node->left;
    return node;
}

expr_node* rightmost_descendant(expr_node* node) {
    while (node != nullptr && right_operand(node) != nullptr)
        node = node->right;
    return node;
}

bool expr_tree_contains(const expr_node* node, const expr_node* tree) {
    const auto is_wanted = [node](const expr_node* candidate) { return candidate == node; };
    return find_node(tree, is_wanted, walk_order::right_first) != nullptr;
}

expr_node* strip_subscript(expr_node* node) {
    return node_is(node, node_kind::subscript) || node_is(node, node_kind::matcol) ? node->left : node;
}

int count_list_items(const expr_node* node) {
    int count = 0;
    // For (a, b), (c, d) the right side is counted by recursion and the left by the loop, giving
    // 4; `count_list_chain` gives 3.
    for (; node_is(node, node_kind::sequence); node = node->left)
        count += count_list_items(node->right);
    return node != nullptr ? count + 1 : count;
}

int count_list_chain(const expr_node* node) {
    int count = node != nullptr ? 1 : 0;
    for (; node_is(node, node_kind::sequence); node = node->left)
        ++count;
    return count;
}

expr_node* unwrap_root_node(expr_node* node) {
    // Grouping bits are ignored here, so both `eroot` and `root` are skipped.
    while (node != nullptr && (node->is(node_kind::eroot) || is_error_kind(node->kind)))
        node = node->right;
    return node;
}

expr_node* root_top_expression(expr_node* node) {
    return unwrap_root_node(node);
}

expr_node* equation_top_expression(const eqn_region* equation) {
    return equation != nullptr ? unwrap_root_node(equation->root) : nullptr;
}

bool equation_top_kind_is(const eqn_region* equation, node_kind kind) {
    const expr_node* top = equation_top_expression(equation);
    return top != nullptr && top->kind == kind;
}

bool is_switched_off(const eqn_region* equation) {
    return equation != nullptr && equation->root != nullptr && equation->root->small_value != 0;
}

} // namespace solvane
