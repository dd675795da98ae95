// Layout of sums, products, limits, integrals and derivatives.
#include "equation/layout/layout_rules.h"

#include "equation/layout/calculus_parts.h"
#include "graphics/draw/draw_text.h"

#include <algorithm>

namespace solvane {

namespace {

// The operator has placed the operands of its pairs itself, so the pairs share its frame.
void set_box_with_pairs(expr_node& node, const box& own) {
    node.layout_box = own;
    for (expr_node* operand : {node.left, node.right}) {
        if (operand->is(node_kind::bind))
            operand->layout_box = own;
    }
}

// Sets two parts side by side as one line, whose top goes to `top`; gives the line's box.
box join_below(box& first, box& second, int gap, int top) {
    place_box_right_of(first, second, gap);
    const int drop = top - std::min(first.top, second.top);
    move_box(drop, 0, first);
    move_box(drop, 0, second);
    return box_round({first, second});
}

void move_right(int columns, std::initializer_list<box*> parts) {
    for (box* part : parts)
        move_box(0, columns, *part);
}

bool is_integral(const expr_node& node) {
    return (node.is(node_kind::integral) || node.is(node_kind::indefintg)) && !lacks_operand(node);
}

// Nested integrals all take their height from the innermost integrand, so that their signs and bounds line up.
const box& innermost_integrand(const expr_node& integral) {
    const expr_node* integrand = &integral;
    while (is_integral(*integrand))
        integrand = parts_of(*integrand).body;
    return integrand->layout_box;
}

// The "d" of a denominator stands before the variable.
int differential_width() {
    return text_width("d") + 1;
}

} // namespace

void layout_range_sum(const node_context& at) {
    const calculus_parts parts = parts_of(at.node);
    box& range = parts.variable->layout_box;
    box& body = parts.body->layout_box;
    const box sign = big_sign_box(at.font);

    const int width = std::max(sign.right, range.right);
    move_box(3 * at.font.height / 4 - range.top, (width - range.right) / 2, range);
    move_box(0, width + 3 * at.font.width / 4, body);
    at.node.layout_box = box_round({sign, range, body});
}

void layout_bound_sum(const node_context& at) {
    const calculus_parts parts = parts_of(at.node);
    box& index = parts.variable->layout_box;
    box& lower = parts.lower->layout_box;
    box& upper = parts.upper->layout_box;
    box& body = parts.body->layout_box;
    const box sign = big_sign_box(at.font);
    const int margin = at.font.width; // for the brackets round a sum of terms

    const box below = join_below(index, lower, 3 * at.font.width, 3 * at.font.height / 4);
    const int width = std::max({sign.right, below.right, upper.right});
    move_right(margin + (width - below.right) / 2, {&index, &lower});
    move_box(-5 * at.font.height / 4 - upper.bottom, margin + (width - upper.right) / 2, upper);
    move_box(0, margin + width + at.font.width, body);

    const box all = box_round({sign, below, upper, body});
    set_box_with_pairs(at.node, centred_box(all.top, all.bottom, all.right + margin));
}

void layout_limit(const node_context& at) {
    const calculus_parts parts = parts_of(at.node);
    box& variable = parts.variable->layout_box;
    box& point = parts.point->layout_box;
    box& body = parts.body->layout_box;
    const box word = big_sign_box(at.font);
    const int margin = at.font.width;

    const box below = join_below(variable, point, 4 * at.font.width, at.font.height / 4);
    const int width = std::max({word.right, text_width("lim"), below.right});
    move_right(margin + (width - below.right) / 2, {&variable, &point});
    const int gap = at.node.is(node_kind::limit) ? at.font.width : 3 * at.font.width; // with room for a side's mark
    move_box(0, margin + width + gap, body);

    const box all = box_round({word, below, body});
    set_box_with_pairs(at.node, centred_box(all.top, all.bottom, all.right + margin));
}

// An indefinite integral is as tall as if it had bounds.
void layout_integral(const node_context& at) {
    const calculus_parts parts = parts_of(at.node);
    const bool definite = parts.upper != nullptr;
    box unseen_upper = empty_place_box(at.font);
    box unseen_lower = unseen_upper;
    box& upper = definite ? parts.upper->layout_box : unseen_upper;
    box& lower = definite ? parts.lower->layout_box : unseen_lower;
    box& integrand = parts.body->layout_box;
    box& variable = parts.variable->layout_box;
    const int height = at.font.height;
    const int width = at.font.width;

    const box& inner = innermost_integrand(at.node);
    const int upper_row = std::min(inner.top, -height - upper.bottom);
    const int lower_row = std::max(inner.bottom, height / 3) - lower.top;
    const int integrand_column = definite ? 4 * width + std::max(upper.right, lower.right) : 4 * width;
    move_box(upper_row, 5 * width / 2, upper);
    move_box(lower_row, 2 * width, lower);
    move_box(0, integrand_column, integrand);
    move_box(0, integrand.right + width + differential_width(), variable);

    box own = box_round({upper, lower, integrand, variable});
    own.anchor_column = integrand.anchor_column;
    set_box_with_pairs(at.node, own);
}

void layout_derivative(const node_context& at) {
    box& variable = at.node.left->layout_box;
    box& expression = at.node.right->layout_box;
    move_box(std::max(at.font.ascent, -variable.top), differential_width(), variable);
    move_box(0, variable.right + at.font.width, expression);
    at.node.layout_box = centred_box(std::min(-3 * at.font.height / 2, expression.top),
                                     std::max(expression.bottom, variable.bottom), expression.right);
}

// The order is the exponent of the variable, and is drawn once more as that of the "d" above the bar.
void layout_nth_derivative(const node_context& at) {
    const calculus_parts parts = parts_of(at.node);
    box& order = parts.point->layout_box;
    box& variable = parts.variable->layout_box;
    box& expression = parts.body->layout_box;
    const int raised_height = box_height(order) + order_rise(at.font);

    const int baseline = std::max({at.font.ascent, -variable.top, raised_height - at.font.descent});
    move_box(baseline, differential_width(), variable);
    move_box(baseline - order_rise(at.font) - order.bottom, variable.right + at.font.width / 4 + 1, order);
    move_box(0, order.right + at.font.width, expression);

    const int top = std::min(expression.top, -numerator_rise(at.font) - raised_height);
    set_box_with_pairs(at.node, centred_box(top, std::max(variable.bottom, expression.bottom), expression.right));
}

} // namespace solvane
