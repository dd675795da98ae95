// Questions about a node's place in its equation.
#include "equation/syntax/tree_queries.h"

#include "core/tree/tree_walk.h"
#include "equation/syntax/tree_shapes.h"

namespace solvane {

namespace {

// Gives the node itself if it is no comma, and null if the commas reach the top of an unrooted
// tree.
const expr_node* above_commas(const expr_node* node) {
    while (node_is(node, node_kind::sequence))
        node = node->parent;
    return node;
}

// One step of an in-order walk. With an operand on that side, the neighbour is the nearest end of
// that operand. Without one, the walk climbs until it leaves a subtree from the other side, and
// the parent there is the neighbour. In a+b*c, going right from + gives b, and going right from b
// gives the times node.
expr_node* neighbour_in_order(side towards, expr_node* node) {
    if (expr_node* operand = operand_on(towards, node))
        return outermost_descendant(opposite(towards), operand);
    while (node != nullptr && !hangs_on(opposite(towards), node))
        node = node->parent;
    // Going left from the first node, the climb stops below the root, because the top expression
    // hangs on the root's right. The root and error nodes are not part of the expression, so this
    // end gives null too.
    return node != nullptr && !is_above_expression(node->parent) ? node->parent : nullptr;
}

bool is_only_structure(const expr_node* node) {
    // This null node ends the chain of a matrix. It is no empty place that could be filled in.
    const bool ends_matrix =
        node->kind == node_kind::null && node_is(node->parent, node_kind::inarray) && hangs_on(side::left, node);
    return ends_matrix || is_link_node(node) || node->kind == node_kind::subscript || node->kind == node_kind::power ||
           node->kind == node_kind::pair;
}

expr_node* cursor_neighbour(side towards, expr_node* start) {
    expr_node* node = start;
    do {
        expr_node* next = neighbour_in_order(towards, node);
        // Past the last node the walk starts again at the opposite end of the whole expression:
        // going right from the rightmost node leads to the leftmost.
        node = next != nullptr ? next : outermost_descendant(opposite(towards), unwrap_root_node(expr_root(node)));
    } while (is_only_structure(node) && node != start);
    return node;
}

expr_node* leaf_stop(side towards, expr_node* start) {
    // The round is measured from the first stop and not from `start`. If `start` is structure, the
    // cursor may never come back to it, and a loop waiting for it would not end.
    expr_node* const first = cursor_neighbour(towards, start);
    expr_node* node = first;
    while (!is_name_or_placeholder(node)) {
        node = cursor_neighbour(towards, node);
        if (node == first)
            return start;
    }
    return node;
}

} // namespace

bool is_unary_node(const expr_node* node) {
    return node != nullptr && is_unary_kind(node->kind);
}

expr_node* unary_operand(const expr_node* node) {
    if (!is_unary_node(node))
        return nullptr;
    // The operand's side depends on the kind: a negation has it on the right, a factorial on the
    // left.
    return has_right_operand(node->kind) ? node->right : node->left;
}

bool is_graphic_node(const expr_node* node) {
    return node != nullptr && is_graphic_kind(node->kind);
}

// Also true for null, since `is_one_of` matches no kind then.
bool is_plain_expression_region(const expr_node* node) {
    return !is_one_of(node, {node_kind::compute, node_kind::define, node_kind::globeq, node_kind::solve,
                             node_kind::plot, node_kind::surface, node_kind::sketch});
}

void replace_node(expr_node* old_node, expr_node* node) {
    // Linked first and freed second, as the old node's place is needed for the link. If `node`
    // comes from inside the old subtree, it must be detached beforehand, or it is freed as well.
    link_in_place_of(old_node, node);
    free_expr_tree(old_node);
}

expr_node* replace_by_placeholder(expr_node* node) {
    expr_node* placeholder = new_null_node();
    replace_node(node, placeholder);
    return placeholder;
}

expr_node* find_placeholder(expr_node* tree) {
    const auto is_placeholder = [](const expr_node* node) { return node->is(node_kind::null); };
    return find_node(tree, is_placeholder, walk_order::right_first);
}

bool has_ancestor(const expr_node* start, const expr_node* target) {
    for (; start != nullptr && !start->is(node_kind::eroot); start = start->parent) {
        if (start == target)
            return true;
    }
    return false;
}

expr_node* find_ancestor_of_kind(expr_node* node, node_kind kind) {
    for (; node != nullptr && !node->is(node_kind::eroot); node = node->parent) {
        if (node->is(kind))
            return node;
    }
    return nullptr;
}

expr_node* enclosing_evaluation(expr_node* node) {
    return find_ancestor_of_kind(node, node_kind::compute);
}

int get_node_error(expr_node* node) {
    const expr_node* root = expr_root(node);
    // Only an error node directly below the root counts. A tree without a root node gives 0.
    const expr_node* below = node_is(root, node_kind::eroot) ? root->right : nullptr;
    return below != nullptr && is_error_kind(below->kind) ? below->small_value : 0;
}

expr_node* get_plot_node(const eqn_region* equation) {
    expr_node* top = equation_top_expression(equation);
    return node_is(top, node_kind::plot) ? top : nullptr;
}

std::uint32_t* result_format_location(expr_node* node) {
    expr_node* evaluation = enclosing_evaluation(node);
    if (evaluation == nullptr)
        return nullptr;
    // Once there is a result node, the format word is kept there; until then it is kept on the
    // evaluation itself. The pointer leads into the node, so it must not be held after the node is
    // replaced or freed.
    return node_is(evaluation->right, node_kind::ovalue) ? &evaluation->right->wide_value : &evaluation->wide_value;
}

bool is_in_plot_x_bounds(const expr_node* node) {
    // Only commas are climbed. A single limit inside the pair is therefore not counted, while a
    // comma list directly under the pair is.
    node = above_commas(node);
    return node_is(node, node_kind::bind) && node_is(node->parent, node_kind::plot) && hangs_on(side::left, node);
}

bool is_in_right_operand_of(const eqn_region* equation, const expr_node* node, node_kind kind) {
    const expr_node* top = equation_top_expression(equation);
    // If the top expression has no right operand the answer is false, because the search upwards
    // ends before it could match null.
    return node_is(top, kind) && has_ancestor(node, right_operand(top));
}

bool has_no_open_paren(const expr_node* tree) {
    return find_node(tree, [](const expr_node* node) { return node->is(node_kind::lparen); }) == nullptr;
}

bool has_inner_parens(const expr_node* tree) {
    const auto is_inner = [tree](const expr_node* node) {
        // The test against `tree` comes first: nodes below it have a parent, while the top of the
        // tree may have none.
        return node != tree && node->is(node_kind::parens) && !node->parent->is(node_kind::pair);
    };
    return find_node(tree, is_inner) != nullptr;
}

expr_node* next_in_order(expr_node* node) {
    return neighbour_in_order(side::right, node);
}

expr_node* prev_in_order(expr_node* node) {
    return neighbour_in_order(side::left, node);
}

// Unlike `next_in_order`, this goes round the whole expression and passes over operators, so it
// does not give null at the end.
expr_node* next_leaf_stop(expr_node* node) {
    return leaf_stop(side::right, node);
}

expr_node* prev_leaf_stop(expr_node* node) {
    return leaf_stop(side::left, node);
}

} // namespace solvane
