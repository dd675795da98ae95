// The layout rule of each kind of node. When a rule runs, the operands have their boxes, each with its anchor point at
// (0, 0). The rule moves them into place and gives the node a box whose anchor point is (0, 0) again.
#pragma once

#include "core/base/box.h"
#include "equation/layout/node_walk.h"

#include <initializer_list>

namespace solvane {

// A box anchored at (0, 0), with its anchor column in the middle.
[[nodiscard]] constexpr box centred_box(int top, int bottom, int right) {
    return {top, 0, bottom, right, 0, right / 2};
}

// The box of an empty placeholder.
[[nodiscard]] constexpr box empty_place_box(const glyph_metrics& font) {
    return centred_box(-font.ascent, font.descent, font.width);
}

// The centred box from column 0 that holds all the parts.
[[nodiscard]] box box_round(std::initializer_list<box> parts);

[[nodiscard]] constexpr int box_height(const box& area) {
    return area.bottom - area.top;
}

[[nodiscard]] constexpr int box_width(const box& area) {
    return area.right - area.left;
}

// layout_operators.cpp
void layout_placeholder(const node_context& at);
void layout_side_by_side(const node_context& at, int gap);
void layout_definition(const node_context& at);
void layout_evaluation(const node_context& at);
void layout_fraction(const node_context& at);
void layout_power(const node_context& at);
void layout_subscript(const node_context& at);
void layout_matrix_column(const node_context& at);
void layout_parens(const node_context& at);
void layout_number_bracket(const node_context& at);
void layout_sqrt(const node_context& at);
void layout_vector_sum(const node_context& at);
void layout_uminus(const node_context& at);
void layout_factorial(const node_context& at);
void layout_transpose(const node_context& at);
void layout_overbar(const node_context& at);
void layout_eqnsplit(const node_context& at);

// layout_lists.cpp
void layout_matrix(const node_context& at);
void layout_sequence(const node_context& at);
void layout_result_stack(const node_context& at);

// layout_calculus.cpp
void layout_range_sum(const node_context& at);
void layout_bound_sum(const node_context& at);
void layout_limit(const node_context& at);
void layout_integral(const node_context& at);
void layout_derivative(const node_context& at);
void layout_nth_derivative(const node_context& at);

// The parentheses round a complex result are needed only where units follow it.
[[nodiscard]] bool bracket_is_shown(const expr_node& bracket);

} // namespace solvane
