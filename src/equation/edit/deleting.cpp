// Backspace and Delete: what goes depends on whether the cursor is in a name, on a placeholder or on an operator.
#include "equation/edit/keys.h"

#include "core/base/messages.h"
#include "core/base/status_bar.h"
#include "core/tree/matrix_template.h"
#include "equation/edit/book_locks.h"
#include "equation/edit/undo.h"
#include "equation/syntax/insertion.h"
#include "equation/syntax/name_editing.h"
#include "equation/syntax/parentheses.h"
#include "equation/syntax/tree_queries.h"
#include "equation/syntax/tree_shapes.h"
#include "eval/values/value_storage.h"
#include "graphics/fonts/font_tag.h"
#include "resources/message.h"

namespace solvane {

namespace {

// A status message waits until the equation has been painted, since painting shows the editor's hint.
using complaint = std::optional<message>;

// The node is kept before it is replaced, while it still stands in the tree.
void delete_whole(expr_node* node) {
    keep_deleted_equation();
    select_node(replace_by_placeholder(node));
}

// Marks a barrier for deletion at the edge of a name: neither a function's argument parentheses
// nor a matrix is opened by a key pressed inside it.
bool is_argument_or_matrix(const expr_node* node) {
    return is_matrix_node(node) ||
           (node->is(node_kind::parens) && node->parent->is(node_kind::pair) && hangs_on(side::right, node));
}

// What stood in parentheses, or after a "(", joins the expression round it.
void delete_unary_at_cursor(expr_node* node) {
    // The operand and the kind of node are read before the removal, after which neither the node
    // nor its parent can be relied on.
    expr_node* operand = unary_operand(node);
    const bool was_parens = node->is(node_kind::parens) || node->parent->is(node_kind::pair);
    if (node->is(node_kind::surface))
        leave_plot_edit_menu();
    // A cursor on the node itself would go with it, so it passes to the operand; a cursor further
    // in stays where it is.
    expr_node* const cursor = cursor_node() == node ? operand : cursor_node();
    if (!remove_unary_node(node))
        return;
    // Freed from its parentheses, the operand has to be fitted in by precedence: from (a + b)·c it
    // joins as a + b·c. If that is refused, it gets parentheses again.
    if (was_parens && !operand->is(node_kind::null) &&
        insert_node_by_precedence(insertion_mode::rebuild, operand) == insertion_result::refused)
        wrap_in_parens(operand);
    // The rebuilding above may have dropped the node, so the cursor returns to it only if it is
    // still in the tree.
    if (expr_tree_contains(cursor, expr_root(cursor_node())))
        move_cursor(cursor, caret_code::keep);
}

// The expression takes the place of the whole evaluation, and the result goes. With an empty
// expression nothing but the evaluation is left to keep, so it is selected and kept first.
void delete_evaluation_sign(expr_node* evaluation) {
    expr_node* expression = evaluation->left;
    if (expression->is(node_kind::null)) {
        select_node(evaluation);
        keep_deleted_equation();
    }
    replace_by_operand(evaluation, expression);
    move_cursor(rightmost_descendant(expression), caret_code::end);
}

// Both operands stay where they are; only the kind changes. It changes before the parentheses are
// worked out, as these depend on the precedence of the new kind.
void make_operator_placeholder(expr_node* node) {
    node->kind = node_kind::opholder;
    parenthesize_by_precedence(node);
    select_node(node);
}

// An ordinary operator takes two key presses: the first turns it into an opholder, the second
// removes that. If the removal is refused, the opholder stays.
void delete_operator(expr_node* node) {
    if (node->is(node_kind::compute))
        delete_evaluation_sign(node);
    else if (!node->is(node_kind::opholder))
        make_operator_placeholder(node);
    else if (insert_node_by_precedence(insertion_mode::remove, node) != insertion_result::refused)
        move_cursor(cursor_node(), caret_code::end);
}

// An operator goes with its empty place. A template or a plot is only selected.
void delete_placeholder(expr_node* placeholder) {
    expr_node* node = placeholder->parent;
    // The placeholder is the whole equation, so there is nothing left to take away.
    if (is_above_expression(node))
        return;
    if (is_link_node(node) || is_graphic_node(node) || is_template_operator(node)) {
        select_node(node);
    } else if (is_one_of(node, {node_kind::compute, node_kind::ovalue})) {
        delete_evaluation_sign(enclosing_evaluation(node));
    } else if (!is_unary_node(node)) {
        collapse_placeholder_operand(node);
        select_node(cursor_node());
    } else if (node->parent->is(node_kind::pair) && hangs_on(side::right, node)) {
        // An empty argument goes together with its parentheses, and the function's name stays with
        // the caret behind it.
        expr_node* function = node->parent->left;
        replace_by_operand(node->parent, function);
        move_cursor(function, caret_code::end);
    } else {
        // A sign or parentheses round an empty place shrink to a single placeholder.
        select_node(replace_by_placeholder(node));
    }
}

// ---- At the edge of a name

// The leaf of an operand that stands next to its operator; null when something else stands between them.
expr_node* leaf_at_edge(side edge, expr_node* operand) {
    // Goes down the given edge through plain binary operators. For the right operand b·c of a +
    // b·c, the left edge gives b. A sign, parentheses or a template at the edge gives null.
    while (operand != nullptr && is_binary_kind(operand->kind) && !is_template_operator(operand))
        operand = operand_on(edge, operand);
    return is_name_or_placeholder(operand) ? operand : nullptr;
}

bool fonts_differ(const expr_node* a, const expr_node* b) {
    // The constants tag matches every other, so a number can be joined to a name in another font.
    const int constants = font_tag_number(font_tag::constants);
    return a->is(node_kind::name) && b->is(node_kind::name) && a->font_tag != b->font_tag && a->font_tag != constants &&
           b->font_tag != constants;
}

// One of the two is an operand of the operator itself, and goes with it; the other takes the text of both.
void join_names(expr_node* between, expr_node* left, expr_node* right) {
    // In a·b + c, c hangs directly on the plus, so b becomes bc and a·bc remains. In a + b·c the
    // left name does, so b becomes ab and ab·c remains.
    expr_node* joined = right->parent == between ? left : right;
    // Read before the text is overwritten, since the left node may be the joined one. Joining ab
    // and c gives abc with the caret at 2, where the operator stood.
    const int caret = static_cast<int>(left->text.size());
    // Must come before the kind is set: a placeholder on the left would by then pass for a name
    // and give its font.
    joined->font_tag = (left->is(node_kind::name) ? left : right)->font_tag;
    joined->text = left->text + right->text;
    joined->kind = node_kind::name;
    drop_node_value(joined);
    replace_by_operand(between, joined == left ? between->left : between->right);
    select_node(joined);
    set_caret_index(caret);
}

complaint delete_operator_beside(expr_node* between) {
    if (is_link_node(between) || is_graphic_node(between) || is_template_operator(between) ||
        between->is(node_kind::ovalue))
        return std::nullopt;
    if (between->is(node_kind::compute)) {
        // Only an evaluation without a result loses its sign from here; once there is a result,
        // the key does nothing.
        if (between->right == nullptr || between->right->is(node_kind::null))
            delete_evaluation_sign(between);
        return std::nullopt;
    }
    expr_node* left = leaf_at_edge(side::right, between->left);
    expr_node* right = leaf_at_edge(side::left, between->right);
    // Joining needs a leaf on both sides, at least one of them a direct operand. In a·b + c·d
    // neither b nor c is, so the plus only becomes an opholder.
    if (left == nullptr || right == nullptr || (left->parent != between && right->parent != between)) {
        make_operator_placeholder(between);
    } else if (fonts_differ(left, right)) {
        make_operator_placeholder(between);
        return message::different_fonts_round_operator;
    } else if (!name_has_room(left, right->text.size())) {
        // The tree is left as it was; only the message appears.
        show_error_message(message::name_too_long);
    } else {
        join_names(between, left, right);
    }
    return std::nullopt;
}

// The signs and parentheses that stand directly round a name go together.
void strip_unary_operators(expr_node* name) {
    expr_node* outermost = name->parent;
    // Climbs over nested signs and parentheses, but stops below a graphic, an argument's
    // parentheses or a matrix. The caller has made sure that the name's parent is unary.
    while (is_unary_node(outermost->parent) && !is_top_expression(outermost) && !is_graphic_node(outermost->parent) &&
           !is_argument_or_matrix(outermost->parent))
        outermost = outermost->parent;
    // The inner ones go first, by hanging the name straight under the outermost; that one then
    // goes the usual way, with its fitting by precedence. In −(x) the name first replaces (x),
    // then the minus is removed.
    if (outermost != name->parent)
        replace_by_operand(unary_operand(outermost), name);
    delete_unary_at_cursor(outermost);
}

complaint delete_across_edge(expr_node* name, side towards) {
    expr_node* node = name;
    // Finds the operator that really stands beside the caret. For Backspace before b in a + b·c, b
    // is at the left edge of the product, so the climb goes to b·c and stops under the plus, which
    // is the one deleted.
    while (!is_top_expression(node) && is_binary_kind(node->parent->kind) && hangs_on(towards, node))
        node = node->parent;
    if (is_top_expression(node) || is_argument_or_matrix(node->parent))
        return std::nullopt;
    if (!is_unary_node(node->parent))
        return delete_operator_beside(node->parent);
    // A sign or parentheses directly round the name go with all their nested fellows; if they
    // enclose more than the name, as in (a + b), only the nearest goes.
    if (node == name)
        strip_unary_operators(name);
    else
        delete_unary_at_cursor(node->parent);
    return std::nullopt;
}

complaint delete_at_cursor(command_code key) {
    expr_node* node = cursor_node();
    if (cursor_has_caret()) {
        // A false result means that the name had no character to delete on that side, so the key
        // acts on what lies beyond the edge.
        if (!edit_name_node(node, key))
            return delete_across_edge(node, key == command_code::key_backspace ? side::left : side::right);
    } else if (node->is(node_kind::null)) {
        delete_placeholder(node);
    } else if (is_template_operator(node) || is_matrix_node(node) ||
               is_one_of(node, {node_kind::pair, node_kind::name})) {
        delete_whole(node);
    } else if (is_unary_node(node)) {
        delete_unary_at_cursor(node);
    } else {
        delete_operator(node);
    }
    return std::nullopt;
}

} // namespace

void eqn_delete_key(command_code key) {
    // The cursor must be set; the node is read without a test for null.
    const expr_node* node = cursor_node();
    const bool is_empty_element = node->is(node_kind::null) && node->parent->is(node_kind::inarray);
    // An empty matrix element cannot be deleted, as the matrix would lose its shape, nor can a
    // graphic that is not unary.
    if (is_empty_element || (is_graphic_node(node) && !is_unary_node(node))) {
        eqn_finish_unchanged();
        return;
    }
    // Asked before begin_change, so a refused key opens no undo step and leaves the equation
    // untouched.
    if (const std::optional<message> refusal = deletion_refusal(key)) {
        status_show_message(*refusal);
        return;
    }
    // On such a node the key deletes nothing, though the undo step, the grouping and the finish
    // still run.
    const bool is_automatic_limit = node->flags.copy_keep;
    // Backspace behind a character carries on the running undo step. Delete, and Backspace at the
    // start of a name or on a selected node, begin a step of their own.
    const bool takes_back_typing = key == command_code::key_backspace && cursor_has_caret() && !caret_at_name_start();
    if (!begin_change(takes_back_typing ? undo_step::continued : undo_step::separate))
        return;
    group_operator_above_cursor();
    const complaint status = is_automatic_limit ? std::nullopt : delete_at_cursor(key);
    eqn_finish_changed_errors();
    if (status)
        status_show_message(*status);
}

} // namespace solvane
