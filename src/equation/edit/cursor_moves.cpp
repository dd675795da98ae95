// The arrow keys and Tab.
#include "equation/edit/cursor_moves.h"

#include "core/regions/active_region.h"
#include "core/tree/matrix_template.h"
#include "equation/edit/editor_state.h"
#include "equation/edit/keys.h"
#include "equation/syntax/name_editing.h"
#include "equation/syntax/operator_table.h"
#include "equation/syntax/tree_queries.h"
#include "equation/syntax/tree_shapes.h"

#include <array>
#include <vector>

namespace solvane {

namespace {

// The next insertion must not take apart the fraction or power that the cursor has moved into.
void group_enclosing_operator(const expr_node* node) {
    // Only the nearest such operator is marked. An ancestor that already has grouping bits ends
    // the climb, so operators further out are left alone.
    for (expr_node* above = node->parent; above != nullptr && !has_grouping_bits(above->kind); above = above->parent) {
        if (has_grouped_operands(above->kind)) {
            above->kind = grouped(above->kind);
            return;
        }
    }
}

// Must run after the cursor has settled, since the grouping starts from the new cursor node, which
// may not be null.
void finish_move() {
    eqn_editor.eqn_insert_before = false;
    group_enclosing_operator(cursor_node());
    ++editing.cursor_moved_count;
    redisplay_equation(eqn_editor.edited_equation);
}

// Repeats a move that lands on a hidden place of a plot. If it only goes round, the cursor stays where it was.
void move_past_hidden(void (*move)(side), side towards) {
    expr_node* const start = cursor_node();
    const int start_caret = eqn_editor.eqn_caret_index;
    std::vector<const expr_node*> passed;
    // The list holds only hidden nodes met during this key press. Meeting one again proves that
    // further moves would repeat, also when a move stands still on a hidden node, so the loop
    // ends.
    for (move(towards); cursor_node()->flags.hidden; move(towards)) {
        if (std::ranges::find(passed, cursor_node()) != passed.end()) {
            // The node goes first, because set_caret_index measures against the name under the
            // cursor.
            select_node(start);
            set_caret_index(start_caret);
            return;
        }
        passed.push_back(cursor_node());
    }
}

expr_node* leaf_stop(side towards, expr_node* node) {
    return towards == side::left ? prev_leaf_stop(node) : next_leaf_stop(node);
}

// The caret enters a name on the side from which it comes.
caret_code entering(side towards) {
    return towards == side::left ? caret_code::end : caret_code::start;
}

// Walks from the leaf to the end of the tree. If the next stop is not met on the way, it lies
// behind, reached by going round: in a + b, moving right from b, the walk runs out without meeting
// a, so b is outermost.
bool is_outermost_leaf(side towards, expr_node* leaf) {
    const expr_node* stop = leaf_stop(towards, leaf);
    const auto step = towards == side::left ? prev_in_order : next_in_order;
    expr_node* node = step(leaf);
    while (node != nullptr && node != stop)
        node = step(node);
    return node == nullptr;
}

// The caret moves by the size of a whole character, which may be more than one position in the
// text. A distance of 0 means that it stands at the edge, and it then leaves the name, except at
// the outer end of the equation, where it stays.
void move_caret(side towards) {
    expr_node* name = cursor_node();
    const int caret = eqn_editor.eqn_caret_index;
    const int distance =
        towards == side::left ? -character_size_before(name->text, caret) : character_size_at(name->text, caret);
    if (distance != 0)
        set_caret_index(caret + distance);
    else if (!is_outermost_leaf(towards, name))
        move_cursor(leaf_stop(towards, name), entering(towards));
}

// The other operand of the node's operator, if it lies that way; else the node itself.
expr_node* neighbour(side towards, expr_node* node) {
    // In a + b, going left from b gives a, since b hangs on the right. Going left from a finds no
    // operand that way, and a itself comes back, which the caller reads as no neighbour.
    expr_node* other = hangs_on(opposite(towards), node) ? operand_on(towards, node->parent) : nullptr;
    // A link node is not a place to select, so the walk goes down its near side to the closest
    // real operand.
    while (is_link_node(other))
        other = operand_on(opposite(towards), other);
    return other != nullptr ? other : node;
}

// If the parentheses hold a link node, or have no right operand, the parentheses node itself is
// returned.
expr_node* argument_of(const expr_node* application) {
    expr_node* content = right_operand(application->right);
    return content != nullptr && !is_link_node(content) ? content : application->right;
}

// The first case that fits decides. A selected node that fits none, such as an operator without a
// neighbour that way, keeps the cursor; only a placeholder goes on to the next leaf.
void move_selection(side towards) {
    expr_node* node = cursor_node();
    const expr_node* parent = node->parent;
    // At the end of the chain of elements the left operand is a null node, not an element. Without
    // this test neighbour would select it.
    if (towards == side::left && parent->is(node_kind::inarray) && parent->left->is(node_kind::null))
        return;
    if (towards == side::left && parent->is(node_kind::parens) && parent->parent->is(node_kind::pair))
        move_cursor(parent->parent->left, caret_code::end);
    else if (towards == side::right && node->is(node_kind::name) && is_function_name(node))
        select_node(argument_of(parent));
    else if (expr_node* other = neighbour(towards, node); other != node)
        select_node(other);
    else if (node->is(node_kind::null))
        move_cursor(leaf_stop(towards, node), entering(towards));
}

void move_sideways(side towards) {
    (cursor_has_caret() ? move_caret : move_selection)(towards);
}

void arrow_key(side towards) {
    if (cursor_node() == nullptr)
        return;
    move_past_hidden(move_sideways, towards);
    // Runs even if the cursor stayed in place, so a left or right key also counts as a move and
    // repaints.
    finish_move();
}

// Moves on from whichever of the places holds the cursor, going round.
template <std::size_t count>
void step_through(const std::array<expr_node*, count>& places, side towards) {
    const auto holds_cursor = [](const expr_node* place) { return has_ancestor(cursor_node(), place); };
    const auto index = static_cast<std::size_t>(std::ranges::find_if(places, holds_cursor) - places.begin());
    // With four places, going right from index 3 gives 4 % 4 = 0, and going left from index 0
    // gives 3 % 4 = 3. Adding count - 1 avoids taking 1 from an unsigned 0.
    select_node(places[(towards == side::right ? index + 1 : index + count - 1) % count]);
}

// The nearest template operator decides: if it is not a limit operator, the result is null even
// when a limit operator stands further out.
const expr_node* enclosing_limit_operator() {
    const expr_node* node = cursor_node()->parent;
    while (node != nullptr && !is_template_operator(node))
        node = node->parent;
    return is_limit_operator(node) ? node : nullptr;
}

void move_to_stop(side towards) {
    expr_node* node = cursor_node();
    const expr_node* pair = find_ancestor_of_kind(node, node_kind::bind);
    const expr_node* limit = enclosing_limit_operator();
    // The elements of a matrix are linked last first.
    const bool in_matrix = matrix_element_of(node) != nullptr;
    if (pair != nullptr && is_indexed_sum_or_product(pair->parent)) {
        const expr_node* sum = pair->parent;
        // The order of the array is the order of the visits going right; it is set here and not
        // taken from the tree.
        step_through(std::array{sum->right->right, sum->right->left, sum->left->left, sum->left->right}, towards);
    } else if (limit != nullptr && towards == side::right && !in_matrix) {
        // Only Tab has this fixed round. Shift+Tab, and either key inside a matrix, uses the
        // general stops below.
        step_through(std::array{limit->right->left, limit->right->right, limit->left}, towards);
    } else {
        // In a matrix the direction is reversed: for Tab, true != true is false, so the previous
        // stop in tree order is taken.
        const bool forwards = (towards == side::right) != in_matrix;
        move_cursor(forwards ? next_cursor_stop(node) : prev_cursor_stop(node), caret_code::end);
    }
}

// Unlike an arrow key, Tab neither groups the enclosing operator nor raises the count of moves.
void tab_key(side towards) {
    if (cursor_node() == nullptr)
        return;
    move_past_hidden(move_to_stop, towards);
    redisplay_equation(eqn_editor.edited_equation);
    eqn_drop_if_empty();
}

} // namespace

// A caret costs one extra step: in x + 1 with the caret in x, the first key selects x as a whole
// and the second selects x + 1.
void eqn_cursor_up() {
    expr_node* node = cursor_node();
    if (node == nullptr || (is_top_expression(node) && !cursor_has_caret()))
        return;
    select_node(cursor_has_caret() ? node : node->parent);
    // Just below an ovalue the cursor would select a piece of the result, so it goes to the top
    // expression instead.
    if (cursor_node()->parent->is(node_kind::ovalue))
        select_node(cursor_top_expression());
    finish_move();
}

void eqn_cursor_down() {
    expr_node* node = cursor_node();
    // The only leaf that can be entered further is a name selected as a whole, which gets a caret
    // at its end.
    if (node == nullptr || (is_leaf_kind(node->kind) && (cursor_has_caret() || !node->is(node_kind::name))))
        return;
    if (node->is(node_kind::name)) {
        move_cursor(node, caret_code::end);
    } else if (node->is(node_kind::compute)) {
        select_node(node->left);
    } else if (node->is(node_kind::pair)) {
        select_node(argument_of(node));
    } else {
        // Prefers the right operand, so a + b leads to b, and goes on through link nodes until it
        // reaches a node that can be selected.
        do {
            node = has_right_operand(node->kind) ? node->right : node->left;
        } while (is_link_node(node));
        select_node(node);
    }
    finish_move();
}

void eqn_cursor_left() {
    arrow_key(side::left);
}

void eqn_cursor_right() {
    arrow_key(side::right);
}

void eqn_tab() {
    tab_key(side::right);
}

void eqn_back_tab() {
    tab_key(side::left);
}

} // namespace solvane
