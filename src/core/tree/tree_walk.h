// Visiting every node of a tree without recursion, so that a chain of any length is safe.
#pragma once

#include "core/tree/expr_node.h"

#include <vector>

namespace solvane {

enum class walk_order { left_first, right_first };

// The first node for which `matches` is true, trying each node before its operands; null if there is none.
// `Node` is `expr_node` or `const expr_node`.
template <class Node, class Predicate>
Node* find_node(Node* tree, Predicate matches, walk_order order = walk_order::left_first) {
    std::vector<Node*> waiting;
    for (Node* node = tree; node != nullptr;) {
        if (matches(node))
            return node;
        Node* first = order == walk_order::left_first ? left_operand(node) : right_operand(node);
        Node* second = order == walk_order::left_first ? right_operand(node) : left_operand(node);
        if (first != nullptr && second != nullptr)
            waiting.push_back(second);
        node = first != nullptr ? first : second;
        if (node == nullptr && !waiting.empty()) {
            node = waiting.back();
            waiting.pop_back();
        }
    }
    return nullptr;
}

// Calls `visit` on each node before its operands, left before right. It may change the operands of the node it is
// given.
template <class Node, class Visitor>
void for_each_node(Node* tree, Visitor visit) {
    find_node(tree, [&](Node* node) {
        visit(node);
        return false;
    });
}

} // namespace solvane
