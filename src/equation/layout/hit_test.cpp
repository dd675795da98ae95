// Finding the node under the mouse.
#include "equation/layout/layout.h"

#include "core/tree/expr_node.h"
#include "equation/layout/node_walk.h"
#include "equation/syntax/tree_queries.h"

#include <vector>

namespace solvane {

namespace {

// The probe is one row high and is widened on one side only. At column 5 a tolerance of -3 covers
// columns 2 to 5; at column 2 it would pass below zero, so the probe stays a single point.
box probe_at(int row, int column, int tolerance) {
    box probe{row, column, row, column, row, column};
    if (tolerance > 0)
        probe.right += tolerance;
    else if (column + tolerance >= 0)
        probe.left += tolerance;
    return probe;
}

// The operands of these may lie outside the node's own box.
bool is_always_searched(const expr_node& node) {
    return is_error_kind(node.kind) || node.is(node_kind::bind);
}

// A node refused here does not end the search: the nodes still waiting, its ancestors among them,
// get their turn.
bool can_be_hit(const expr_node& node) {
    return !node.is(node_kind::bind) && !(node.is(node_kind::inarray) && is_inner_link(node));
}

// The first node in post-order that the probe meets, and that can be hit.
expr_node* innermost_node(expr_node* tree, const box& probe) {
    struct step {
        expr_node* node;
        bool operands_missed;
    };

    // Each node may wait twice: first to be tested, then, with `operands_missed` set, to be hit
    // itself once nothing below it was.
    std::vector<step> waiting{{tree, false}};
    while (!waiting.empty()) {
        const step next = waiting.back();
        waiting.pop_back();
        expr_node* node = next.node;
        if (next.operands_missed) {
            if (can_be_hit(*node))
                return node;
        } else if (node != nullptr && !node->flags.hidden && !ends_matrix_chain(*node) &&
                   (is_always_searched(*node) || boxes_overlap(node->layout_box, probe))) {
            // The last entry is taken first, so the left operand's subtree is searched before the
            // right one, and the node itself comes after both. Where operands overlap, the left
            // one therefore wins. Null operands may be pushed, as the test above drops them.
            waiting.insert(waiting.end(), {{node, true}, {right_operand(node), false}, {left_operand(node), false}});
        }
    }
    return nullptr;
}

// The walk goes on up to the root and overwrites earlier finds, so of nested results the outermost
// is kept. If none is found, the state is left unchanged.
void note_clicked_result(expr_node* hit) {
    for (expr_node* node = hit; node->parent != nullptr; node = node->parent) {
        const bool is_value = node->parent->is(node_kind::ovalue) && node->parent->left == node;
        const bool is_column = node->is(node_kind::vstack) && node->parent->is(node_kind::compute);
        if (is_value || is_column)
            layout_state.clicked_result = node->parent;
    }
}

} // namespace

node_hit node_at_point(expr_node* node, int row, int column, int tolerance) {
    expr_node* hit = innermost_node(node, probe_at(row, column, tolerance));
    if (hit == nullptr)
        return {};
    note_clicked_result(hit);
    // A click that met only the root around a single name, for instance in its margin, counts as a
    // click on the name.
    const bool lone_name = hit->is(node_kind::eroot) && node_is(hit->right, node_kind::name);
    return {lone_name ? hit->right : hit, row - hit->layout_box.anchor_row, column - hit->layout_box.left};
}

} // namespace solvane
