// An expression tree that belongs to no equation.

#pragma once

#include "core/tree/expr_node.h"

#include <memory>

namespace solvane {

struct tree_deleter {
    void operator()(expr_node* tree) const { free_expr_tree(tree); }
};

using owned_tree = std::unique_ptr<expr_node, tree_deleter>;

// Takes a subtree out of its parent.
[[nodiscard]] inline owned_tree take_subtree(expr_node* node) {
    detach_expr_node(node);
    return owned_tree(node);
}

// Pass nothing for an operand that the kind does not have.
[[nodiscard]] inline owned_tree join_trees(node_kind kind, owned_tree left, owned_tree right) {
    return owned_tree(new_operator_node(kind, left.release(), right.release()));
}

} // namespace solvane
