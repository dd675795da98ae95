// The keys that put a new operator at the top of the equation, and the special keys that act on the selection.
#include "equation/edit/keys.h"

#include "core/base/status_bar.h"
#include "core/base/text.h"
#include "core/documents/document.h"
#include "core/documents/repaint.h"
#include "core/files/record_strings.h"
#include "core/regions/region_ids.h"
#include "core/tree/eqn_region.h"
#include "core/tree/matrix_template.h"
#include "equation/edit/cursor_queries.h"
#include "equation/edit/editor_state.h"
#include "equation/edit/undo.h"
#include "equation/syntax/name_editing.h"
#include "equation/syntax/operator_table.h"
#include "equation/syntax/parentheses.h"
#include "equation/syntax/tree_queries.h"
#include "equation/syntax/tree_shapes.h"
#include "eval/recalc/solve_blocks.h"
#include "eval/values/eval_errors.h"
#include "graphics/fonts/font_tag.h"
#include "plots/plot3d_format.h"
#include "plots/plot_format.h"
#include "resources/message.h"

namespace solvane {

namespace {

// Tested before a comma is added: once the count has reached 50, eqn_comma_key leaves the tree
// alone and shows a message.
constexpr int max_list_length = 50;
// In the Greek face.
constexpr char infinity_character = '\xA5';
// The letter p, which the Greek face draws as pi. It becomes pi only because
// eqn_insert_symbol_char applies the Greek font after typing it.
constexpr char pi_character = 'p';

// A new operator takes the node's place and has it as one operand. The other place, if it has one, is left empty.
expr_node* put_above(expr_node* node, node_kind kind, side operand_side) {
    expr_node* above = new_expr_node(kind);
    // Linked while node still hangs in its old place. Making node an operand first would lose the
    // place that above has to take.
    link_in_place_of(node, above);
    set_operand_on(operand_side, above, node);
    if (is_binary_kind(kind))
        set_operand_on(opposite(operand_side), above, new_null_node());
    return above;
}

// Tells eqn_select_enclosing where to stop climbing: at a grouping node, or at a whole side of a
// definition, an evaluation or an equation. The test for the top comes before the parent is looked
// at, and it also guarantees that the climb ends.
bool ends_selection(const expr_node* node) {
    return has_grouping_bits(node->kind) || is_top_expression(node) || is_definition_node(node->parent) ||
           is_link_node(node->parent) || is_unclosed_paren(node->parent) ||
           is_one_of(node->parent, {node_kind::compute, node_kind::equals});
}

// Climbs to the outermost comma before counting, so the answer is the same for whichever item the
// cursor is on. In ((a,b),c) with the cursor on b, it passes two commas and counts the whole
// chain.
int list_length(const expr_node* node) {
    while (node_is(node->parent, node_kind::sequence))
        node = node->parent;
    return count_list_chain(node);
}

// Lists lean left, so a place beside a last item is made above or below its comma.
void add_list_place(expr_node* item) {
    // With the cursor on b in (a,b), a place after it gives ((a,b),_) and a place before it gives
    // ((a,_),b). With the cursor on a, they are ((a,_),b) and ((_,a),b). The new empty place is
    // selected in each case.
    const bool before = eqn_editor.eqn_insert_before;
    if (hangs_on(side::right, item))
        select_node(put_above(before ? item->parent->left : item->parent, node_kind::sequence, side::left)->right);
    else if (before)
        select_node(put_above(item, node_kind::sequence, side::right)->left);
    else
        select_node(put_above(item, node_kind::sequence, side::left)->right);
}

// Expressions that must stay whole at the top: they are not evaluated again or put in parentheses.
bool is_statement(const expr_node* node) {
    return is_graphic_node(node) || is_definition_node(node) || node->is(node_kind::compute);
}

void resize_matrix(matrix_record change) {
    expr_node* place = cursor_node();
    // Both limits are tested before begin_change, so a refused resize starts no change.
    if (!matrix_resize_allowed(place, change.rows, change.columns) ||
        !matrix_size_within_limit(place, change.rows, change.columns)) {
        eqn_finish_changed();
    } else if (begin_change()) {
        // Read again, as begin_change has run since the pointer was taken. The tests below are
        // repeated on this node for the same reason.
        place = cursor_node();
        // The cursor goes to the matrix node before the elements under it can be freed.
        if (eqn_editor.cursorBoxNode != nullptr && matrix_resize_allowed(place, change.rows, change.columns) &&
            matrix_size_within_limit(place, change.rows, change.columns))
            eqn_editor.cursorBoxNode = matrix_of_element(place);
        resize_matrix_template(place, change.rows, change.columns);
        // A negative count removes rows or columns, and place may have gone with them. Only when
        // nothing is removed can the cursor return to it.
        if (change.rows >= 0 && change.columns >= 0)
            move_cursor(place, caret_code::keep);
        eqn_finish_changed_errors();
    }
}

void create_matrix(matrix_record size) {
    // Multiplied in 64 bits, so that large counts cannot wrap round to a small product. The
    // separate test of rows is needed because two negative counts have a positive product: -2 by
    // -3 gives 6. A 1 by 1 matrix is refused, having fewer than two elements.
    const std::int64_t elements = std::int64_t{size.rows} * size.columns;
    if (!cursor_on_placeholder() || size.rows < 1 || elements < 2 || elements > max_matrix_elements) {
        eqn_finish_changed();
    } else if (begin_change()) {
        make_matrix_template(cursor_node(), size.rows, size.columns);
        select_node(cursor_node()->right->right);
        eqn_finish_changed_errors();
    }
}

void eqn_insert_symbol_char(char character) {
    if (!cursor_on_placeholder()) {
        eqn_finish_unchanged();
    } else if (begin_change()) {
        group_operator_above_cursor();
        // The character goes in first, since the Greek command acts on a character already in the
        // name.
        edit_name_node(cursor_node(), typed_character(character));
        edit_name_node(cursor_node(), command_code::apply_greek_font);
        eqn_finish_changed_errors();
    }
}

} // namespace

void eqn_definition_key(command_code key) {
    eqn_region* equation = eqn_editor.edited_equation;
    expr_node* top = equation_top_expression(equation);
    if (is_graphic_node(top) || is_definition_node(top) || region_is_authors(equation->region)) {
        eqn_drop_if_empty();
        return;
    }
    // A lone operator placeholder already has its operands, so the definition sign is typed into
    // it like any other operator.
    if (cursor_node() == top && top->is(node_kind::opholder)) {
        eqn_insert_key(key);
        return;
    }
    // Decided before the tree is changed. When true, the expression becomes the right side and the
    // name is still to be typed, as in _ := x+1; otherwise the expression is the name, as in x :=
    // _. An evaluated expression is put on the right, and its result is dropped.
    const bool names_the_expression = inserting_before() || top->is(node_kind::compute);
    mark_equation_changed_again(equation, top);
    if (top->is(node_kind::compute))
        replace_by_operand(top, top->left);
    const side expression_side = names_the_expression ? side::right : side::left;
    // The top is fetched again because replace_by_operand may just have removed the old one.
    const expr_node* definition = put_above(equation_top_expression(equation), key_to_node_kind(key), expression_side);
    move_cursor(operand_on(opposite(expression_side), definition), caret_code::end);
    eqn_finish_changed();
}

void eqn_evaluation_key() {
    eqn_region* equation = eqn_editor.edited_equation;
    expr_node* top = equation_top_expression(equation);
    if (!is_statement(top)) {
        invalidate_solve_block_scan();
        mark_equation_changed_again(equation, cursor_node());
        // The evaluator supplies the right operand.
        expr_node* evaluation = new_expr_node(node_kind::compute);
        // Linked by hand, since put_above gives a binary node an empty second operand.
        link_in_place_of(top, evaluation);
        set_left_child(evaluation, top);
        equation->flags = new_equation_flags;
        move_cursor(cursor_node(), caret_code::end);
        repaint_current_document();
    }
    eqn_drop_if_empty();
}

void eqn_plot_key(command_code key) {
    // Set before the test below, so the chosen kind becomes current even if no plot can be
    // inserted here.
    set_current_plot_kind(key == command_code::insert_polar_plot ? plot_kind::polar : plot_kind::xy);
    if (can_insert_plot()) {
        if (!begin_change())
            return;
        select_node(put_above(cursor_top_expression(), node_kind::plot, side::left)->right);
    }
    eqn_finish_changed();
}

void eqn_graphic_key(command_code key) {
    if (can_insert_graphic()) {
        if (!begin_change())
            return;
        expr_node* graphic = put_above(cursor_top_expression(), key_to_node_kind(key), side::left);
        // Surface and contour plots share this node kind, and only the key tells them apart.
        if (graphic->is(node_kind::surface)) {
            set_new_plot3d_contour(key == command_code::insert_contour_plot);
            graphic->text = default_plot3d_format();
        }
    }
    eqn_finish_changed();
}

void eqn_select_enclosing() {
    expr_node* node = cursor_node();
    // Noted before the climb. At the top there is nothing larger to select, so the key gives a
    // hint instead.
    const bool at_top = is_top_expression(node);
    if (!at_top) {
        do {
            node = node->parent;
        } while (!ends_selection(node));
    }
    select_node(node);
    eqn_finish_changed();
    // After the painting, which shows the hint for the new place.
    if (at_top)
        status_show_message(message::exit_region_hint);
}

void eqn_comma_key() {
    if (list_length(cursor_node()) >= max_list_length) {
        eqn_finish_changed();
        status_show_message(message::input_list_too_long);
        return;
    }
    // Beside a bound part of a template operator other than an integral, the comma belongs after
    // the whole operator, so that is selected first. Directly inside an open "(", the parenthesis
    // changes its kind instead. The parent is then read afresh, as the cursor may have moved.
    expr_node* parent = cursor_node()->parent;
    if (parent->is(node_kind::bind) && is_template_operator(parent->parent) && !parent->parent->is(node_kind::integral))
        select_node(parent->parent);
    else if (parent->is(node_kind::lparen))
        parent->kind = node_kind::waiting_parens;
    if (!cursor_node()->parent->is(node_kind::sequence) || !is_plain_expression_region(cursor_node())) {
        eqn_insert_key(typed_character(','));
    } else if (begin_change()) {
        add_list_place(cursor_node());
        eqn_finish_changed_errors();
    }
}

void eqn_parenthesize() {
    if (!is_statement(cursor_node())) {
        if (!begin_change())
            return;
        // A function name is wrapped together with its argument, giving (f(x)) and not (f)(x).
        if (cursor_node()->is(node_kind::name) && is_function_name(cursor_node()))
            select_node(cursor_node()->parent);
        wrap_in_parens(cursor_node());
    }
    eqn_finish_changed();
}

void eqn_matrix_command(std::string_view argument) {
    if (const std::optional<matrix_record> change = parse_resize_record(argument))
        resize_matrix(*change);
    else
        create_matrix(parse_create_record(argument).value_or(matrix_record{}));
}

void eqn_apply_font_tag(std::string_view argument) {
    // An argument without a number is looked up as -1. When no tag is found the font stays as it
    // was, but the editing step is still finished.
    const std::optional<font_tag> tag = font_tag_from_number(text_scanner(argument).integer().value_or(-1));
    if (tag) {
        if (!begin_change())
            return;
        cursor_node()->font_tag = font_tag_number(*tag);
    }
    eqn_finish_changed();
}

void eqn_toggle_greek() {
    // The command needs a character before the caret, so it does nothing at the start of a name.
    if (!cursor_has_caret() || caret_at_name_start() || cursor_node()->flags.copy_keep) {
        eqn_drop_if_empty();
    } else if (begin_change()) {
        edit_name_node(cursor_node(), command_code::apply_greek_font);
        eqn_finish_changed_errors();
    }
}

void eqn_insert_infinity() {
    eqn_insert_symbol_char(infinity_character);
}

void eqn_insert_pi() {
    eqn_insert_symbol_char(pi_character);
}

} // namespace solvane
