// Layout of the ordinary operators: those between two operands, fractions, scripts, and signs round one operand.
#include "equation/layout/layout_rules.h"

#include "core/documents/grid.h"
#include "core/tree/expr_node.h"
#include "eval/values/names.h"
#include "graphics/draw/draw_text.h"

#include <algorithm>

namespace solvane {

namespace {

// The width of a radical, and of the sigma before a vector, in design units.
constexpr int prefix_sign_units = 9;

box& left_box(const node_context& at) {
    return at.node.left->layout_box;
}

box& right_box(const node_context& at) {
    return at.node.right->layout_box;
}

// A column of values starts on a grid line, so that columns side by side have their rows in line.
void lower_to_grid(box& column) {
    move_box(std::max(round_up_to_grid(column.top) - column.top, 0), 0, column);
}

void layout_vector_definition(const node_context& at) {
    box& name = left_box(at);
    box& values = right_box(at);
    name.right += 3 * at.font.width;
    stack_boxes_on_anchor(name, values, at.font.height / 3);
    lower_to_grid(values);
    at.node.layout_box = box_round({name, values});
}

// The script's bottom lies half a line below the top of the base.
void layout_raised_script(const node_context& at, int gap, int room_after) {
    const box& base = left_box(at);
    box& script = right_box(at);
    move_box(base.top + at.font.height / 2 - script.bottom, base.right + gap, script);
    at.node.layout_box = centred_box(std::min(base.top, script.top), base.bottom, script.right + room_after);
}

// Moves the right operand past a sign; the node holds both.
void layout_after_sign(const node_context& at, int sign_width, int room_above) {
    box& operand = right_box(at);
    move_box(0, sign_width, operand);
    at.node.layout_box = centred_box(operand.top - room_above, operand.bottom, operand.right);
}

} // namespace

box box_round(std::initializer_list<box> parts) {
    box all = *parts.begin();
    for (const box& part : parts)
        all = union_box(all, part);
    return centred_box(all.top, all.bottom, all.right);
}

void layout_placeholder(const node_context& at) {
    const font_scope own_font(name_font(&at.node));
    at.node.layout_box = empty_place_box(current_glyph_metrics());
}

// The anchor column marks the middle of the gap, where the sign goes.
void layout_side_by_side(const node_context& at, int gap) {
    box& left = left_box(at);
    box& right = right_box(at);
    place_box_right_of(left, right, gap);
    at.node.layout_box = box_round({left, right});
    at.node.layout_box.anchor_column = (left.right + right.left) / 2;
}

void layout_definition(const node_context& at) {
    if (is_vector_definition(at.node))
        layout_vector_definition(at);
    else
        layout_side_by_side(at, at.node.is(node_kind::define) ? 7 * at.font.width / 2 : 3 * at.font.width);
}

void layout_evaluation(const node_context& at) {
    const int gap = 3 * at.font.width;
    box& expression = left_box(at);
    if (at.node.right == nullptr) {
        box slot = empty_place_box(at.font);
        place_box_right_of(expression, slot, gap);
        at.node.layout_box = union_box(expression, slot);
    } else if (at.node.right->is(node_kind::vstack)) {
        box& results = right_box(at);
        move_box(expression.bottom - results.top, 0, results);
        lower_to_grid(results);
        at.node.layout_box = box_round({expression, results});
    } else {
        layout_side_by_side(at, gap);
    }
}

void layout_fraction(const node_context& at) {
    box& numerator = left_box(at);
    box& denominator = right_box(at);
    stack_boxes_centred(numerator, denominator, at.font.height / 3);
    const int margin = at.font.units(3); // the bar overhangs, and keeps its distance from the signs beside it
    move_box(-at.font.axis(), margin, numerator);
    move_box(-at.font.axis(), margin, denominator);
    const int right = std::max(numerator.right, denominator.right) + margin;
    at.node.layout_box = centred_box(numerator.top, denominator.bottom, right);
}

void layout_power(const node_context& at) {
    layout_raised_script(at, at.font.width / 4, 0);
}

void layout_matrix_column(const node_context& at) {
    layout_raised_script(at, 3 * at.font.width / 2, 2 * at.font.width);
}

void layout_subscript(const node_context& at) {
    const box& base = left_box(at);
    box& script = right_box(at);
    const int drop = box_height(base) > box_height(script) ? base.bottom + at.font.height / 3 - script.bottom
                                                           : base.top + at.font.height / 2 - script.top;
    move_box(drop, base.right + 1, script);
    at.node.layout_box = box_round({base, script});
}

void layout_parens(const node_context& at) {
    const int margin = at.font.width + 1;
    box& operand = right_box(at);
    move_box(0, margin, operand);
    at.node.layout_box = centred_box(operand.top, operand.bottom, operand.right + margin);
}

bool bracket_is_shown(const expr_node& bracket) {
    return !node_is(bracket.parent, node_kind::vstack);
}

void layout_number_bracket(const node_context& at) {
    if (bracket_is_shown(at.node))
        layout_parens(at);
    else
        at.node.layout_box = right_box(at);
}

void layout_sqrt(const node_context& at) {
    layout_after_sign(at, at.font.units(prefix_sign_units) + 1, at.font.height / 2);
    at.node.layout_box.right += at.font.units(2);
}

void layout_vector_sum(const node_context& at) {
    layout_after_sign(at, at.font.units(prefix_sign_units) + 1, 0);
}

void layout_uminus(const node_context& at) {
    layout_after_sign(at, 5 * at.font.width / 4, 0);
}

void layout_factorial(const node_context& at) {
    box& own = at.node.layout_box;
    own = left_box(at);
    own.right += text_width("!");
    own.anchor_column = own.right;
}

void layout_transpose(const node_context& at) {
    const box& operand = left_box(at);
    at.node.layout_box =
        centred_box(operand.top - at.font.height / 2, operand.bottom, operand.right + 3 * at.font.width / 2);
}

void layout_overbar(const node_context& at) {
    at.node.layout_box = left_box(at);
    at.node.layout_box.top -= at.font.height / 2;
}

void layout_eqnsplit(const node_context& at) {
    const int indent = 2 * at.font.width;
    const box& first = left_box(at);
    box& continuation = right_box(at);
    move_box(first.bottom - continuation.top, indent, continuation);

    // The dots follow the last line of the first part, which in a chain of splits is its own continuation.
    const box& last_line = at.node.left->is(node_kind::eqnsplit) && at.node.left->right != nullptr
                               ? at.node.left->right->layout_box
                               : first;
    const int dots_right = last_line.right + at.font.width + text_width("...");
    at.node.layout_box =
        centred_box(first.top, continuation.bottom, std::max({continuation.right + indent, first.right, dots_right}));
}

} // namespace solvane
