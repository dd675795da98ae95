// The rules for parentheses.
#include "equation/syntax/parentheses.h"

#include "core/tree/matrix_template.h"
#include "core/tree/tree_walk.h"
#include "equation/edit/editor_state.h"
#include "equation/syntax/operator_table.h"
#include "equation/syntax/tree_queries.h"
#include "equation/syntax/tree_shapes.h"

namespace solvane {

namespace {

// True for a sum under a product, as in (a+b)*c. Equal kinds are left to repeats_on_the_right,
// because there the side decides.
bool outranks(const expr_node* parent, const expr_node* operand) {
    return precedence(parent->kind) >= precedence(operand->kind) && !parent->is(operand->kind) &&
           !has_grouping_bits(parent->kind) && !is_link_node(parent);
}

bool repeats_on_the_right(const expr_node* operand) {
    // A minus under a minus needs parentheses on the right, a-(b-c), but not on the left, where
    // a-b-c already groups that way.
    return operand->is(operand->parent->kind) && !is_unary_node(operand) && hangs_on(side::right, operand);
}

// Its extent can be seen without parentheses, so it takes no part in precedence.
bool is_self_delimited(const expr_node* node) {
    return is_leaf_kind(node->kind) || has_grouping_bits(node->kind) || has_grouped_operands(node->kind) ||
           is_one_of(node, {node_kind::parens, node_kind::bracket, node_kind::lparen, node_kind::indefintg});
}

// Reading from the left, an operator on the operand's right-hand edge would take `parent` into its own right operand.
bool would_swallow(const expr_node* parent, const expr_node* operand) {
    // Mirrors climb_for, where a range operator passes only what binds at least as tightly as a
    // subscript: anything looser on its left needs parentheses.
    if (is_range_operator(parent)) {
        return precedence(operand->kind) < precedence(node_kind::subscript) && !operand->is(node_kind::parens) &&
               !is_template_operator(operand);
    }
    // The whole right-hand edge is tried, since a tight operator can end in a looser one. Equal
    // precedence is no danger here, as equals group from the left anyway.
    for (; operand != nullptr && !is_self_delimited(operand); operand = right_operand(operand)) {
        if (precedence(operand->kind) < precedence(parent->kind))
            return true;
    }
    return false;
}

// An operator on the operand's left-hand edge would take `parent` into its left operand.
bool would_escape(const expr_node* parent, const expr_node* operand) {
    for (; operand != nullptr && is_binary_kind(operand->kind) && !is_self_delimited(operand);
         operand = operand->left) {
        const bool continues_list = operand->is(node_kind::sequence) && parent->is(node_kind::sequence);
        // Equal precedence counts on this side: b-c to the right of a minus would be read as
        // (a-b)-c. A list inside a list is let through without parentheses.
        if (precedence(operand->kind) <= precedence(parent->kind) && !is_range_operator(operand) && !continues_list)
            return true;
    }
    return false;
}

// A result part is grouped, yet its units follow the "?" bare: a list, a range or a solve there would be read back as
// taking the whole result into its left operand.
bool units_would_escape(const expr_node* parent, const expr_node* operand) {
    return parent->is(node_kind::ovalue) && hangs_on(side::right, operand) && would_escape(parent, operand);
}

bool has_needless_parens(const expr_node* parent, const expr_node* parens) {
    const expr_node* content = parens->right;
    if (parent->is(node_kind::ovalue) && hangs_on(side::right, parens))
        return !units_would_escape(parent, content);
    // The comparison is strict, so parentheses between operators of equal precedence stay: those
    // of (a*b)+c go, those of a-(b-c) do not.
    return has_grouping_bits(parent->kind) || precedence(parent->kind) < precedence(content->kind) ||
           has_grouping_bits(content->kind);
}

void parenthesize_operand(const expr_node* parent, expr_node* operand) {
    // A waiting group is still being typed, and its extent is not settled yet.
    if (operand == nullptr || operand->is(node_kind::bind) || operand->kind == node_kind::waiting_parens)
        return;
    // Existing parentheses are judged by their content and not wrapped again, so repeated calls do
    // not pile them up.
    if (operand->is(node_kind::parens)) {
        if (has_needless_parens(parent, operand))
            remove_unary_node(operand);
    } else if (outranks(parent, operand) || repeats_on_the_right(operand) || units_would_escape(parent, operand)) {
        wrap_in_parens(operand);
    }
}

// Stored, such an operand ends with an operand of its own in parentheses, which an argument written after it would
// be applied to: "(a)^(b)(x)" reads as a raised to b(x).
bool closes_with_its_right_operand(const expr_node* node) {
    return is_one_of(node, {node_kind::subscript, node_kind::power, node_kind::divide, node_kind::matcol,
                            node_kind::sqrt, node_kind::absval, node_kind::pair, node_kind::func});
}

// Written before its argument, the function would not be read back as it stands.
bool would_lose_its_function(const expr_node* application) {
    return application->is(node_kind::pair) && closes_with_its_right_operand(application->left);
}

} // namespace

bool opens_with_its_left_operand(const expr_node* node) {
    return is_one_of(node, {node_kind::subscript, node_kind::power, node_kind::divide, node_kind::matcol,
                            node_kind::factorial, node_kind::conjugate, node_kind::vectorize, node_kind::transpose});
}

expr_node* wrap_in_parens(expr_node* node) {
    expr_node* parens = new_expr_node(node_kind::closed_parens);
    wrap_node(node, parens);
    return parens;
}

void wrap_node(expr_node* node, expr_node* wrapper) {
    link_in_place_of(node, wrapper);
    set_operand_on(has_right_operand(wrapper->kind) ? side::right : side::left, wrapper, node);
    // For parentheses this returns at once, which ends the recursion that runs from here through
    // wrap_in_parens and back.
    parenthesize_by_precedence(wrapper);
}

void parenthesize_by_precedence(expr_node* node) {
    if (is_above_expression(node) || node->is(node_kind::parens))
        return;
    // A node that already hangs from parentheses needs no second pair; only its operands are
    // looked at.
    if (!is_top_expression(node) && !node->parent->is(node_kind::parens)) {
        // A grouped unary operator shows its own extent, so a tighter parent does not cut into it.
        const bool stands_alone = is_unary_node(node) && has_grouping_bits(node->kind);
        if ((outranks(node->parent, node) && !stands_alone) || repeats_on_the_right(node))
            wrap_in_parens(node);
    }
    parenthesize_operands(node);
}

void parenthesize_operands(expr_node* node) {
    // Each operand is fetched just before its own check, because the check may put another node in
    // its place.
    parenthesize_operand(node, left_operand(node));
    parenthesize_operand(node, right_operand(node));
}

bool remove_unary_node(expr_node* node) {
    const bool is_parens = node->is(node_kind::parens);
    // The parentheses of an argument belong to the application, so has_needless_parens may well
    // say they can go and they still stay here.
    const bool is_argument = is_parens && node_is(node->parent, node_kind::pair) && hangs_on(side::right, node);
    if (!is_unary_node(node) || is_matrix_node(node) || is_argument)
        return false;
    expr_node* operand = unary_operand(node);
    replace_by_operand(node, operand);
    // Without its operator the operand meets a new parent, which may bind more tightly. When
    // parentheses were removed there is no such check, as it could put them straight back.
    if (!is_parens)
        parenthesize_by_precedence(operand);
    return true;
}

void collapse_placeholder_operand(expr_node* node) {
    if (!is_binary_kind(node->kind))
        return;
    // The right side is tried first. If both operands are empty, the right one goes and the left
    // placeholder remains in the operator's place.
    const side empty = node_is(node->right, node_kind::null) ? side::right : side::left;
    expr_node* other = operand_on(opposite(empty), node);
    // The side was only presumed to be empty: with neither operand a placeholder, as in a+b,
    // nothing happens.
    if (!node_is(operand_on(empty, node), node_kind::null) || other == nullptr)
        return;
    replace_by_operand(node, other);
    parenthesize_by_precedence(other);
    // For "a+" with nothing after it, the operator gives way to a and the cursor ends up on a.
    eqn_editor.cursorBoxNode = rightmost_descendant(other);
}

void replace_by_operand(expr_node* node, expr_node* operand) {
    // The cursor must leave the node before the node is freed.
    if (eqn_editor.cursorBoxNode == node)
        eqn_editor.cursorBoxNode = operand;
    // Detached first, so that the operand is not freed along with the node it hangs from.
    detach_expr_node(operand);
    replace_node(node, operand);
}

void add_missing_parentheses(expr_node* tree) {
    for_each_node(tree, [](expr_node* node) {
        // Tried on each node before the test below, which might leave an ovalue out.
        if (units_would_escape(node, node->right))
            wrap_in_parens(node->right);
        // Looser operators than a range, self-delimited nodes and those without a right operand
        // get no further checks.
        const bool takes_part = precedence(node->kind) >= precedence(node_kind::range) && !is_self_delimited(node) &&
                                has_right_operand(node->kind);
        if (!takes_part)
            return;
        // A power standing as the function of an application is wrapped whole, or the argument
        // would be read as applied to its exponent.
        if (would_swallow(node, left_operand(node)) || would_lose_its_function(node))
            wrap_in_parens(node->left);
        // Both operands may be wrapped in one visit. Nothing is taken away here, unlike in
        // parenthesize_operand, which also removes needless parentheses.
        if (would_escape(node, node->right) || (node->is(node_kind::pair) && opens_with_its_left_operand(node->right)))
            wrap_in_parens(node->right);
    });
}

} // namespace solvane
