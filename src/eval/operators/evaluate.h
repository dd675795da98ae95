// The walk that evaluates a bound expression and leaves its value on the value stack.
// After a failure the stack holds nothing of use, and whoever began the evaluation clears it.
#pragma once

#include "core/tree/expr_node.h"
#include "eval/values/value_entry.h"
#include "eval/values/value_stack.h"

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

// The value of an operand that is a real name or constant, read where it is, so that an operator need not push it to
// pop it at once; null for any other operand, which the walk must push. Null too where the push would overflow the
// stack, so that the walk reports that as it would.
[[gnu::always_inline]] inline const double* real_leaf_value(const expr_node* node) {
    if ((node->kind != node_kind::name && !node->flags.constant) ||
        !value_stack.is_below(value_stack_area::cached_value_limit)) {
        return nullptr;
    }
    const value_entry& value = node->value->entry;
    return (value.type & (value_type::complex | value_type::array)) == value_type::real ? &value.re : nullptr;
}

// Zero is false. An array is never zero.
[[nodiscard]] inline bool value_is_zero(const value_entry& entry) {
    return entry.re == 0 && entry.im == 0 && !entry.is_array();
}

// For a right operand that a zero on the left cut short: the sums and products in it step their variables no more, so
// neither does the region's iteration, unless the region uses them elsewhere too.
void mark_short_circuit(const expr_node* node);

} // namespace solvane
