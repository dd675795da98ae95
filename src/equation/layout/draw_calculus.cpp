// Drawing sums, products, limits, integrals and derivatives round their operands.
#include "equation/layout/draw_nodes.h"

#include "core/documents/draw_origin.h"
#include "equation/layout/calculus_parts.h"
#include "equation/layout/glyphs.h"
#include "equation/layout/layout_rules.h"
#include "graphics/draw/draw_outlines.h"
#include "graphics/draw/draw_text.h"

namespace solvane {

namespace {

// Places the signs of calculus operators around operands that layout has already positioned. Each
// drawing function asks parts_of for the operands by role and reads their boxes; a null part
// selects the simpler form, such as an integral without bounds or a first derivative. The operands
// are left to the walk in draw_subtree, except that the order of a derivative, which the walk
// draws beside the variable, is drawn here again in the numerator. Nodes must be complete, since
// operands that a form requires are dereferenced without a test.
int middle_between(int left, int right) {
    return (left + right) / 2;
}

// The sign between the two parts of the line under an operator.
sign_place between(const expr_node& first, const expr_node& second, const glyph_metrics& font) {
    return {first.layout_box.anchor_row, middle_between(first.layout_box.right, second.layout_box.left), font};
}

void draw_differential_before(const expr_node& variable) {
    draw_text_at(variable.layout_box.anchor_row, variable.layout_box.left - text_width("d") - 1, "d");
}

// Draws the order of a derivative a second time, with its bottom left corner at a point.
void draw_subtree_shifted(const node_context& at, expr_node& order, sheet_point corner) {
    const saved_draw_origin saved;
    // The boxes stay as they are and the origin moves instead, by the distance from the order's
    // own bottom left corner to the wanted one. A corner at row 50, column 30 that should land on
    // row 20, column 35 moves the origin by -30 rows and 5 columns.
    set_draw_origin(get_draw_origin() + corner - sheet_point{order.layout_box.bottom, order.layout_box.left});
    const font_size_scope reduced(true);
    draw_subtree(at.equation, &order);
}

} // namespace

void draw_sum_or_product(const node_context& at) {
    const calculus_parts parts = parts_of(at.node);
    const box& area = at.node.layout_box;
    const box& centred_on = (parts.upper != nullptr ? parts.upper : parts.variable)->layout_box;

    box sign = big_sign_box(at.font);
    move_box(area.anchor_row, middle_between(centred_on.left, centred_on.right + 1) - sign.anchor_column, sign);
    // Over a narrow bound the centred sign can reach past the left edge of the node. Cutting only
    // this side narrows the sign and leaves its right edge in place.
    sign.left = std::max(sign.left, area.left);
    if (at.node.is(node_kind::sum) || at.node.is(node_kind::vbindsum)) {
        const sign_letters letters(sign_text::sum, area.anchor_row);
        draw_sum_sign(sign);
    } else {
        const sign_letters letters(sign_text::product, area.anchor_row);
        draw_product_sign(sign);
    }
    // Without an upper bound the variable is the whole range, so there is no lower bound to set an
    // equals sign against.
    if (parts.upper == nullptr)
        return;

    draw_equals_sign(between(*parts.variable, *parts.lower, at.font));
    // Without brackets, the sign would seem to apply to the first term alone.
    if (precedence(parts.body->kind) <= precedence(node_kind::plus) && !parts.body->is(node_kind::parens))
        draw_square_brackets(area, true, at.font);
}

void draw_limit_text(const node_context& at) {
    const calculus_parts parts = parts_of(at.node);
    const box& point = parts.point->layout_box;
    const int middle = middle_between(parts.variable->layout_box.left, point.right);
    draw_text_at(at.node.layout_box.anchor_row, middle - text_width("lim") / 2, "lim");
    draw_arrow(between(*parts.variable, *parts.point, at.font));

    const sign_place side{point.anchor_row - at.font.height / 3, point.right + at.font.units(5), at.font};
    if (at.node.is(node_kind::limitplus))
        draw_plus_sign(side);
    else if (at.node.is(node_kind::limitmin))
        draw_minus_sign(side);
}

void draw_integral(const node_context& at) {
    const calculus_parts parts = parts_of(at.node);
    const box& area = at.node.layout_box;
    const bool definite = parts.upper != nullptr;
    const int left = definite ? area.left : area.left + at.font.width;
    const sign_letters letters(sign_text::integral, area.anchor_row);
    draw_integral_sign({.top = (definite ? parts.upper->layout_box.top : area.top) + at.font.height / 3,
                        .left = left,
                        .bottom = (definite ? parts.lower->layout_box.bottom : area.bottom) - at.font.height / 3,
                        .right = left + 2 * at.font.width + 1},
                       at.font);
    draw_differential_before(*parts.variable);
}

void draw_derivative(const node_context& at) {
    const calculus_parts parts = parts_of(at.node);
    const box& area = at.node.layout_box;
    expr_node* order = parts.point;
    const int bar_right = (order != nullptr ? order : parts.variable)->layout_box.right + 1;
    draw_axis_rule(area.anchor_row, area.left, bar_right, at.font);
    draw_differential_before(*parts.variable);

    const int d_width = text_width("d");
    const int numerator_width = d_width + (order != nullptr ? box_width(order->layout_box) + 2 : 0);
    // Centres the numerator over the bar: a bar from column 10 to 40 and a numerator 15 wide give
    // (10 + 26) / 2 = 18, which leaves 8 columns free on each side.
    const int left = middle_between(area.left, bar_right + 1 - numerator_width);
    const int baseline = area.anchor_row - numerator_rise(at.font);
    draw_text_at(baseline, left, "d");
    if (order != nullptr)
        draw_subtree_shifted(at, *order, {baseline - order_rise(at.font), left + d_width + 1});
}

} // namespace solvane
