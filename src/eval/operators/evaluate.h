// The walk that evaluates a bound expression and leaves its value on the value stack.
// After a failure the stack holds nothing of use, and whoever began the evaluation clears it.
#pragma once

#include "eval/values/value_entry.h"

namespace solvane {

struct eqn_region;
struct expr_node;

// Counts a step of a long loop, and now and then lets the user interrupt. False once the evaluation has failed.
[[nodiscard]] bool continue_evaluation();

// For an operator's own operands; test evaluation_failed() afterwards. A math error may be left pending.
void evaluate_node(eqn_region* region, expr_node* node);

// Evaluates, attaches any math error, and restores the current region and node. True on success.
[[nodiscard]] bool eval_subexpression(eqn_region* region, expr_node* node);

// The same, and the value must be a scalar, real or complex.
[[nodiscard]] bool eval_real_subexpression(eqn_region* region, expr_node* node);

// The same, and the value must be an integer.
[[nodiscard]] bool eval_real_operand(eqn_region* region, expr_node* node);

// Zero is false. An array is never zero.
[[nodiscard]] inline bool value_is_zero(const value_entry& entry) {
    return entry.re == 0 && entry.im == 0 && !entry.is_array();
}

// For a right operand that a zero on the left cut short: the sums and products in it step their variables no more, so
// neither does the region's iteration, unless the region uses them elsewhere too.
void mark_short_circuit(const expr_node* node);

} // namespace solvane
