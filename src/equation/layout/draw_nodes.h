// The drawing pass: every node draws its own text or sign in the room that layout has left for it.
// The boxes must be absolute.
#pragma once

#include "equation/layout/node_walk.h"

namespace solvane {

// Draws a node and all below it, starting in the size that is selected.
void draw_subtree(eqn_region& equation, expr_node* node);

// Draws the equation's error messages once more, and nothing else.
void draw_error_texts_of(eqn_region& equation);

// Sums, products, limits, integrals and derivatives (draw_calculus.cpp).
void draw_sum_or_product(const node_context& at);
void draw_limit_text(const node_context& at);
void draw_integral(const node_context& at);
void draw_derivative(const node_context& at);

} // namespace solvane
