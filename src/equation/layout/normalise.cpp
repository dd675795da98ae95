// Completing operators, and turning results into nodes.
#include "equation/layout/normalise.h"

#include "core/tree/eqn_region.h"
#include "core/tree/expr_node.h"
#include "equation/edit/cursor.h"
#include "equation/edit/editor_state.h"
#include "equation/layout/layout.h"
#include "equation/layout/node_walk.h"
#include "equation/results/output_table.h"
#include "equation/results/result_format.h"
#include "equation/syntax/tree_queries.h"
#include "eval/values/number_nodes.h"
#include "eval/values/value_entry.h"
#include "plots/plot_nodes.h"

#include <algorithm>
#include <utility>

namespace solvane {

namespace {

// A result with more rows or columns than this goes to an output table.
constexpr int largest_inline_extent = 9;

expr_node* or_placeholder(expr_node* node) {
    return node != nullptr ? node : new_null_node();
}

expr_node* new_pair(expr_node* left, expr_node* right) {
    return new_operator_node(node_kind::bind, or_placeholder(left), or_placeholder(right));
}

bool is_pair(const expr_node* node) {
    return node_is(node, node_kind::bind);
}

void complete_pair(expr_node& pair) {
    set_left_child(&pair, or_placeholder(pair.left));
    set_right_child(&pair, or_placeholder(pair.right));
}

// Makes the left operand a pair of bounds; what stood there becomes the lower one.
void normalise_bounds(expr_node& node) {
    // An existing pair only has its gaps filled, so a second run leaves the bounds as they are.
    // With no left operand at all, both bounds become placeholders.
    if (is_pair(node.left))
        complete_pair(*node.left);
    else
        set_left_child(&node, new_pair(node.left, nullptr));
}

void normalise_integral(expr_node& node) {
    if (is_pair(node.right)) {
        complete_pair(*node.right);
    } else {
        // A left operand that is not a pair is taken as the variable. With x on the left and f on
        // the right, the right becomes the pair (x, f) and the left is emptied, so that
        // normalise_bounds then makes two empty bounds. The bounds must come last, or x would end
        // up as the lower one.
        expr_node* variable = is_pair(node.left) ? nullptr : std::exchange(node.left, nullptr);
        set_right_child(&node, new_pair(variable, node.right));
    }
    normalise_bounds(node);
}

// The operator was typed between its body and its variable; both go into a pair on its right.
void normalise_variable_and_body(expr_node& node) {
    if (is_pair(node.right))
        complete_pair(*node.right);
    else
        set_right_child(&node, new_pair(node.right, std::exchange(node.left, nullptr)));
    // The left is empty here if the body has just been moved out. If the right was already a pair,
    // the left operand is kept, so repeated runs do not move it again.
    set_left_child(&node, or_placeholder(node.left));
}

void parenthesize_base(expr_node& node) {
    expr_node* base = node.left;
    if (base == nullptr)
        return;
    // A base of one of these kinds needs no parentheses. Any other, such as a sum, becomes the
    // right operand of a new closed_parens node that takes its place.
    for (const node_kind closed :
         {node_kind::parens, node_kind::name, node_kind::pair, node_kind::lparen, node_kind::null}) {
        if (base->is(closed))
            return;
    }
    set_left_child(&node, new_operator_node(node_kind::closed_parens, nullptr, base));
}

// The left operand of a result part is a result leaf while there is a value, and a placeholder otherwise.
void renew_result_leaf(expr_node& part) {
    const node_kind wanted = part.value != nullptr ? node_kind::odisp : node_kind::null;
    expr_node* old_leaf = part.left;
    if (node_is(old_leaf, wanted))
        return;
    // This must be asked while the old leaf still exists. The cursor is then moved to the new
    // leaf, since it would otherwise point into the freed subtree.
    const bool had_cursor = old_leaf != nullptr && expr_tree_contains(eqn_editor.cursorBoxNode, old_leaf);
    set_left_child(&part, new_expr_node(wanted));
    free_expr_subtree(old_leaf);
    if (had_cursor)
        eqn_editor.cursorBoxNode = part.left;
}

void normalise_result_part(eqn_region& equation, expr_node& part) {
    renew_result_leaf(part);
    expr_node* leaf = part.left;
    // The value is tested first because result_uses_output_table answers true for a part without
    // one, which would give a table to a mere placeholder.
    if (part.value == nullptr || !result_uses_output_table(&equation, &part)) {
        SpdshtSell(leaf);
        return;
    }
    // A table is made once and kept while the leaf lasts; later runs only renew its format and
    // value. Focus is passed on just when the table is new and the cursor is already on its leaf.
    if (leaf->table == nullptr) {
        SpdshtBuy(leaf);
        if (leaf == eqn_editor.cursorBoxNode)
            SpdshtGainingFocus(leaf);
    }
    spdsht_set_format(leaf, part.wide_value);
    SpdshtSetValue(&equation, leaf);
}

// The value stays with the item, so that it can be shown again in another format.
void rebuild_result_item(expr_node* item, expr_node& stack, result_format word) {
    if (item == nullptr || item->value == nullptr)
        return;
    expr_node* number = number_to_nodes(item->value, &stack, word);
    if (number == nullptr)
        return;
    // The value is moved to the new node, with its sharing flag, before the old item is replaced,
    // so that the item no longer holds it by then.
    number->value = std::exchange(item->value, nullptr);
    number->flags.shared_value = item->flags.shared_value;
    replace_node(item, number);
}

void normalise_result_stack(eqn_region& equation, expr_node& stack) {
    // The items are about to be replaced, so a cursor inside the stack is first moved to the stack
    // itself, which stays.
    if (eqn_editor.cursorBoxNode != nullptr && expr_tree_contains(eqn_editor.cursorBoxNode, &stack))
        set_eqn_cursor(&equation, &stack, caret_code::whole);
    const result_format word = result_format_word_of(&stack);
    // The links themselves are never replaced, so link->left can still be followed after a
    // rebuild. The loop ends on the last link's left operand, which is the first item and is
    // rebuilt after it.
    expr_node* link = &stack;
    for (; node_is(link, node_kind::vstack); link = link->left)
        rebuild_result_item(link->right, stack, word);
    rebuild_result_item(link, stack, word);
}

} // namespace

void normalise_node(eqn_region& equation, expr_node& node) {
    switch (plain_kind(node.kind)) {
    case node_kind::power:
    case node_kind::subscript:
    case node_kind::matcol: return parenthesize_base(node);
    case node_kind::plot: return complete_plot_arguments(&node);
    case node_kind::integral: return normalise_integral(node);
    case node_kind::nthderiv:
    case node_kind::limit:
    case node_kind::limitplus:
    case node_kind::limitmin: return normalise_variable_and_body(node);
    case node_kind::vbindsum:
    // The order matters: bounds made first would be a pair on the left, which the other step would
    // then move into the body's place.
    case node_kind::vbindprod: normalise_variable_and_body(node); return normalise_bounds(node);
    default: break;
    }
    // Operators are completed in any equation, but results are touched only in a calculated one.
    if (!equation.flags.calculated)
        return;
    if (node.is(node_kind::ovalue))
        normalise_result_part(equation, node);
    else if (node.is(node_kind::vstack) && !is_inner_link(node))
        normalise_result_stack(equation, node);
}

bool result_uses_output_table(const eqn_region* equation, const expr_node* result_part) {
    const expr_node* top = equation_top_expression(equation);
    if (result_part == nullptr || !node_is(top, node_kind::compute))
        return false;
    if (result_part->value == nullptr)
        return true;
    // A 9 by 9 array stays inline, while 10 by 1 goes to a table unless the evaluation's format
    // asks for matrix display. Values that are not arrays stay inline.
    const value_entry& value = result_part->value->entry;
    return value.is_array() && std::max(value.array.rows, value.array.cols) > largest_inline_extent &&
           !numfmt_word_fields(evaluation_format_word(top)).matrix_display;
}

} // namespace solvane
