// What a typed character or operator does to the tree: it grows a name, is inserted by precedence, or takes the
// selection as its operand.
#include "equation/edit/keys.h"

#include "core/tree/eqn_region.h"
#include "equation/edit/editor_state.h"
#include "equation/syntax/insertion.h"
#include "equation/syntax/name_editing.h"
#include "equation/syntax/operator_table.h"
#include "equation/syntax/parentheses.h"
#include "equation/syntax/tree_queries.h"
#include "equation/syntax/tree_shapes.h"
#include "eval/values/names.h"
#include "graphics/fonts/font_tag.h"

namespace solvane {

namespace {

constexpr command_code opening_paren = typed_character('(');
constexpr command_code closing_paren = typed_character(')');

// True with the cursor on f in f(x). insert_template then takes the whole call as its body, so
// that the name is not parted from its argument.
bool is_selected_function_call(const expr_node* node) {
    return is_function_name(node) && node->parent->right->is(node_kind::parens);
}

// ---- Names

void type_name_char(command_code key) {
    // Reached only when inserting before, as accepts_key requires. The character starts a name of
    // its own in front of the parentheses, as when f is typed before (x). If the insertion is
    // refused, the cursor stays where it was.
    if (cursor_node()->is(node_kind::parens)) {
        expr_node* name = new_null_node();
        edit_name_node(name, key);
        if (insert_node_by_precedence(insertion_mode::before, cursor_node(), {name}) != insertion_result::refused)
            move_cursor(cursor_node(), caret_code::end);
        return;
    }
    group_operator_above_cursor();
    // A name selected as a whole has no caret, so typing goes on at its end.
    if (!cursor_has_caret())
        move_cursor(cursor_node(), caret_code::end);
    edit_name_node(cursor_node(), key);
}

// The halves of a name keep its font, unless that would set a name as a constant or a number as a variable.
void give_font_of_whole(expr_node* half, int whole_tag) {
    // The default font comes first, as it suits what the half now holds. Splitting x2 after the x
    // leaves 2 with the font of a number, even though the whole was set as a variable.
    give_default_font(half);
    if (is_name_operand(half) && whole_tag != font_tag_number(font_tag::constants))
        half->font_tag = whole_tag;
}

// Takes the characters left of the caret out of the cursor's name, as a new name. Null unless the caret is inside one.
expr_node* split_name_at_caret() {
    expr_node* name = cursor_node();
    const int caret = eqn_editor.eqn_caret_index;
    // At either end one half would be empty, so there is no split. In abc with the caret at 1, the
    // new node gets a and the cursor's node keeps bc. The new node is not yet in the tree, and the
    // caller has to link it in.
    if (!cursor_has_caret() || caret == 0 || caret >= static_cast<int>(name->text.size()))
        return nullptr;
    expr_node* front = new_name_node(std::string_view(name->text).substr(0, caret));
    name->text.erase(0, caret);
    // Done before the name's own font is touched, since its tag still describes the whole. The
    // second call can read the same field because the tag is passed by value.
    give_font_of_whole(front, name->font_tag);
    give_font_of_whole(name, name->font_tag);
    return front;
}

// ---- Operators that take the selection as an operand

void insert_template(node_kind kind) {
    // The shapes built here are the ones operator_of_variable looks for. An integral gets
    // bind(_,_) for its limits on the left and bind(_,body) on the right; an indefinite integral
    // gets an empty variable on the left and the body directly on the right.
    expr_node* body = is_selected_function_call(cursor_node()) ? cursor_node()->parent : cursor_node();
    expr_node* node = new_expr_node(kind);
    link_in_place_of(body, node);
    const bool has_two_limits = node->is(node_kind::integral) || is_indexed_sum_or_product(node);
    set_left_child(node, has_two_limits ? new_operator_node(node_kind::bind, new_null_node(), new_null_node())
                                        : new_null_node());
    set_right_child(node,
                    node->is(node_kind::indefintg) ? body : new_operator_node(node_kind::bind, new_null_node(), body));
    select_node(body);
}

void insert_solve() {
    expr_node* top = cursor_top_expression();
    // Only the expression itself is wrapped: the left side of an evaluation, the right side of a
    // definition, or else the whole. So x := e keeps its name, and e moves under the solve node.
    expr_node* subject = top->is(node_kind::compute) ? top->left : is_definition_node(top) ? top->right : top;
    if (subject->is(node_kind::solve) || is_graphic_node(top))
        return;
    expr_node* solve = new_expr_node(node_kind::solve);
    link_in_place_of(subject, solve);
    set_left_child(solve, subject);
    set_right_child(solve, new_null_node());
    select_node(solve);
}

void apply_unary(node_kind kind) {
    expr_node* node = new_expr_node(kind);
    wrap_node(cursor_node(), node);
    // An empty place stays selected, ready for the operand to be typed. Anything else already is
    // the operand, so the cursor moves up to the operator.
    if (!cursor_node()->is(node_kind::null))
        select_node(node);
}

void insert_operator_on_selection(node_kind kind) {
    // Asked before the split, which shortens the name that the caret belongs to.
    const bool wants_before = inserting_before();
    expr_node* front = split_name_at_caret();
    // A split puts the front half on the left, so the cursor's node becomes the right operand just
    // as when inserting before.
    const bool before = wants_before || front != nullptr;
    expr_node* selection = cursor_node();
    if (selection->is(node_kind::name) && is_function_name(selection))
        selection = selection->parent;
    // With nothing to its left to subtract from, the minus negates the selection.
    if (before && kind == node_kind::minus) {
        expr_node* negation = new_expr_node(node_kind::uminus);
        wrap_node(selection, negation);
        select_node(negation);
        return;
    }

    expr_node* node = new_expr_node(has_grouped_operands(kind) ? grouped(kind) : kind);
    const expr_node* parent = selection->parent;
    const bool is_negated_fraction = node->is(node_kind::divide) && parent->is(node_kind::uminus);
    // The parentheses go round the selection first, and the operator then takes the selection's
    // place inside them. With s selected in x*s, an operator that ranks below the product gives
    // x*(s+_) and not x*s+_. A fraction under a negation needs none, and neither does a parent
    // that groups its operands by itself.
    if (precedence(kind) < precedence(parent->kind) && !has_grouping_bits(parent->kind) && !is_negated_fraction)
        wrap_in_parens(selection);
    expr_node* other = front != nullptr ? front : new_null_node();
    link_in_place_of(selection, node);
    set_left_child(node, before ? other : selection);
    set_right_child(node, before ? selection : other);
    // Equal operators are read from the left, so a new one on the right side must be bracketed to
    // keep its grouping: s in a-s becomes a-(s-_), which differs from a-s-_.
    if (!before && hangs_on(side::right, node) && precedence(node->parent->kind) == precedence(kind))
        wrap_in_parens(node);
    move_cursor(other, caret_code::end);
    (is_negated_fraction ? parenthesize_operands : parenthesize_by_precedence)(node);
}

void fill_operator_place(node_kind kind) {
    expr_node* node = cursor_node();
    // The placeholder node itself becomes the operator, so its operands stay where they are.
    node->kind = has_grouped_operands(kind) ? grouped(kind) : kind;
    parenthesize_by_precedence(node);
    expr_node* parens = node->parent;
    // Parentheses that held the place open are dropped once the new operator binds more tightly
    // than the one outside: a+(b ? c) filled with a product becomes a+b*c.
    if (parens->kind == node_kind::closed_parens && precedence(parens->parent->kind) < precedence(kind))
        remove_unary_node(parens);
}

// ---- Operators inserted by precedence

// The cursor goes on to the empty place that the operator has opened, if it has.
void insert_by_precedence(insertion_mode mode, expr_node* place, node_kind kind) {
    expr_node* token = new_expr_node(kind);
    if (insert_node_by_precedence(mode, place, {token}) == insertion_result::refused)
        return;
    // The neighbour on the side of insertion is the place just opened, if the operator takes an
    // operand there. An operator without one, such as a postfix sign, leaves the caret at the end
    // of the old place.
    expr_node* beside = mode == insertion_mode::after ? next_in_order(token) : prev_in_order(token);
    const bool has_place = operand_on(mode == insertion_mode::after ? side::right : side::left, token) != nullptr;
    if (has_place && node_is(beside, node_kind::null))
        select_node(beside);
    else if (has_place)
        select_node(token);
    else
        move_cursor(place, caret_code::end);
}

node_kind opening_kind_at(expr_node* place) {
    return ends_its_scope(place) ? node_kind::waiting_parens : node_kind::lparen;
}

// An operator typed in the variable of an integral or a derivative is meant for the whole of that.
expr_node* operator_of_variable(const expr_node* node) {
    expr_node* parent = node->parent;
    // The variable is a left operand in each shape handled here.
    if (!hangs_on(side::left, node))
        return nullptr;
    if (parent->is(node_kind::derivative))
        return parent;
    if (!node->is(node_kind::name))
        return nullptr;
    // Only the bind on the integral's right holds the variable. The one on its left holds the
    // limits, where an operator belongs to the limit itself.
    if (parent->is(node_kind::bind) && parent->parent->is(node_kind::integral) && hangs_on(side::right, parent))
        return parent->parent;
    return parent->is(node_kind::indefintg) ? parent : nullptr;
}

void insert_operator_at(command_code key, node_kind kind) {
    expr_node* place = cursor_node();
    const bool is_name = place->is(node_kind::name);
    if (key != opening_paren)
        group_operator_above_cursor();
    // A bare name at the left of a sum or product gets parentheses first, so that the operator
    // lands inside them and does not break out of that place.
    if (is_name && hangs_on(side::left, place) && is_one_of(place->parent, {node_kind::sum, node_kind::prod}))
        wrap_in_parens(place);
    const bool before = inserting_before();
    if (expr_node* whole = before && is_name ? nullptr : operator_of_variable(place)) {
        // From here the operator acts on the whole. Except for an integral, the choice of how to
        // insert it is made again with the new cursor.
        select_node(whole);
        if (whole->is(node_kind::integral))
            insert_by_precedence(insertion_mode::after, whole, kind);
        else
            eqn_insert_operator(key);
    } else if (expr_node* front = split_name_at_caret()) {
        // Both tokens go in front of the remaining half. With the caret after a in ab, a plus
        // gives a+b with the cursor at the end of a, while "(" leaves it in b.
        expr_node* token = new_expr_node(key == opening_paren ? opening_kind_at(place) : kind);
        if (insert_node_by_precedence(insertion_mode::before, place, {front, token}) != insertion_result::refused)
            move_cursor(key == opening_paren ? place : front, caret_code::end);
    } else if (before) {
        // A minus before a name, or before a selection with nothing to its left, is a sign.
        // Elsewhere it is a subtraction.
        const bool negates =
            kind == node_kind::minus && (is_name || prev_in_order(leftmost_descendant(place)) == nullptr);
        insert_by_precedence(insertion_mode::before, place, negates ? node_kind::uminus : kind);
    } else {
        insert_by_precedence(insertion_mode::after, place, key == opening_paren ? opening_kind_at(place) : kind);
    }
}

// ---- Parentheses

void type_opening_paren() {
    // After or inside a name, "(" is a token of its own, as in a function call. Otherwise it goes
    // round the selection.
    if (cursor_node()->is(node_kind::name) && !caret_at_name_start())
        insert_operator_at(opening_paren, node_kind::lparen);
    else
        wrap_node(cursor_node(), new_expr_node(node_kind::waiting_parens));
}

bool close_group_after(expr_node* place) {
    return insert_node_by_precedence(insertion_mode::after, place, {new_expr_node(node_kind::nclose)}) !=
           insertion_result::done;
}

// The "(" may stand outside the fraction, root or other unit that holds the cursor; it then closes after that unit.
void type_closing_paren() {
    // The cursor is on the open parenthesis itself, so changing its kind is enough to close it.
    if (cursor_node()->is(node_kind::lparen)) {
        cursor_node()->kind = node_kind::closed_parens;
        return;
    }
    if (inserting_before())
        return;
    // The closing sign belongs after everything selected, so the search starts from the last
    // descendant.
    expr_node* place = rightmost_descendant(cursor_node());
    expr_node* unit = insertion_anchor(place);
    if (!close_group_after(place)) {
        for (; !is_above_expression(unit) && is_plain_expression_region(unit); unit = insertion_anchor(unit)) {
            if (!is_link_node(unit) && !unit->is(node_kind::ovalue) && open_paren_before(unit) &&
                close_group_after(unit))
                break;
        }
    }
    select_node(cursor_node());
}

// A selection that precedence would not take apart can stay a token among the others.
bool is_single_operand(const expr_node* node) {
    return has_grouping_bits(node->kind) || is_name_or_placeholder(node) || is_unary_node(node);
}

void insert_binary(command_code key, node_kind kind) {
    const expr_node* cursor = cursor_node();
    // The order of these cases matters: a placeholder takes any operator as it is, and an empty
    // place turns a minus into a sign before the general rules apply.
    if (cursor->is(node_kind::opholder)) {
        fill_operator_place(kind);
    } else if (cursor->is(node_kind::null) && kind == node_kind::minus) {
        apply_unary(node_kind::uminus);
    } else if (cursor->is(node_kind::pair) ? !inserting_before()
                                           : !has_grouped_operands(kind) && is_single_operand(cursor)) {
        // As a token among others, an operator is placed by precedence: a product typed at b in
        // a+b gives a+b*_. With all of a+b selected, the other branch makes the whole sum the
        // operand, giving (a+b)*_.
        insert_operator_at(key, kind);
    } else {
        insert_operator_on_selection(kind);
    }
}

// Units are one expression. A list or a range there would be read back from the file as lying outside the result.
bool breaks_out_of_units(const expr_node* cursor, node_kind kind) {
    // Looks outwards for the nearest result. Only its right side, the units, is restricted, and an
    // operator that binds more tightly than the result sign is still allowed there.
    for (const expr_node* node = cursor; node->parent != nullptr; node = node->parent) {
        if (node->parent->is(node_kind::ovalue))
            return hangs_on(side::right, node) && precedence(kind) <= precedence(node_kind::ovalue);
    }
    return false;
}

bool accepts_key(const expr_node* cursor, command_code key) {
    if (!is_plain_expression_region(cursor) || is_graphic_node(cursor))
        return false;
    if (!is_name_char(key)) {
        const node_kind kind = key_to_node_kind(key);
        return kind != node_kind::null && !breaks_out_of_units(cursor, kind);
    }
    // The case of parentheses matches the branch of type_name_char that starts a name in front of
    // them.
    return is_name_or_placeholder(cursor) || (cursor->is(node_kind::parens) && eqn_editor.eqn_insert_before);
}

} // namespace

void eqn_insert_operator(command_code key) {
    // Starts no undo step of its own: eqn_insert_key has begun the change by then, and
    // insert_operator_at calls back here within the same one.
    const node_kind kind = key_to_node_kind(key);
    if ((key_kind_gets_grouping(kind) && is_binary_kind(kind)) || kind == node_kind::indefintg)
        insert_template(kind);
    else if (kind == node_kind::solve)
        insert_solve();
    else if (key == opening_paren)
        type_opening_paren();
    else if (key == closing_paren)
        type_closing_paren();
    else if (key_inserts_unary(key))
        apply_unary(kind);
    else
        insert_binary(key, kind);
}

void eqn_insert_key(command_code key) {
    if (!accepts_key(cursor_node(), key)) {
        eqn_finish_changed();
        return;
    }
    // Taken before the edit, which can turn a placeholder into a name. The first character is thus
    // a separate undo step, and those that follow continue it.
    const bool grows_name = is_name_char(key) && cursor_node()->is(node_kind::name);
    if (!begin_change(grows_name ? undo_step::continued : undo_step::separate))
        return;
    if (is_name_char(key))
        type_name_char(key);
    else
        eqn_insert_operator(key);
    eqn_finish_changed_errors();
}

} // namespace solvane
