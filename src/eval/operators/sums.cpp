// Accumulates terms on the value stack, so that they may be complex numbers or arrays.
#include "eval/operators/sums.h"

#include "core/base/scoped_value.h"
#include "core/tree/expr_node.h"
#include "eval/operators/evaluate.h"
#include "eval/operators/stack_arithmetic.h"
#include "eval/values/checked_arithmetic.h"
#include "eval/values/eval_errors.h"
#include "eval/values/eval_state.h"
#include "eval/values/value_stack.h"

#include <utility>

namespace solvane {
namespace {

// From here on, adding 1 to an index no longer changes it.
constexpr double largest_exact_index = 0x1p53;

// Evaluates one more term and combines it with the total below it. False when the evaluation has failed.
bool add_term(eqn_region* region, expr_node* node, expr_node* body, bool is_sum) {
    evaluate_node(region, body);
    if (evaluation_failed()) {
        return false;
    }
    eval_state.current_node = node;
    value_entry& total = stack_entry(-2);
    if (is_sum && total.type == value_type::real && top_entry().type == value_type::real) [[likely]] {
        total.re = checked_add(total.re, pop_entry().re);
    } else if (is_sum) {
        stack_add();
    } else {
        stack_multiply();
    }
    return !evaluation_failed();
}

std::optional<double> evaluate_limit(eqn_region* region, expr_node* limit) {
    if (!eval_real_operand(region, limit)) {
        return std::nullopt;
    }
    const double value = std::round(pop_entry().re);
    if (std::abs(value) >= largest_exact_index) {
        return eval_error_result(region, limit, message::subscript_too_large);
    }
    return value;
}

// A group only passes its operand's value on, so that each term may go straight to what it holds; unless binding has
// folded the group into a constant, which is taken as it is.
expr_node* inside_groups(expr_node* node) {
    while (node_is(node, node_kind::parens) && !node->flags.constant) {
        node = node->right;
    }
    return node;
}

} // namespace

void range_accumulate(eqn_region* region, expr_node* node) {
    value_entry& variable = node->left->value->entry;
    const range_value range = variable.range;
    const bool is_sum = node->is(node_kind::sum);
    const scoped_value from_start(variable.re, range.start);

    // An until() or a data file's end inside the sum ends the sum, not the region's iteration.
    const scoped_value own_end(eval_state.range_subscript_done, false);
    const scoped_value own_last_value(eval_state.store_last_value, false);

    expr_node* const body = inside_groups(node->right);
    evaluate_node(region, body);
    for (int i = 1; i < range.count && !eval_state.range_subscript_done; ++i) {
        variable.re += range.step;
        if (!add_term(region, node, body, is_sum)) {
            return;
        }
    }
}

void indexed_accumulate(eqn_region* region, expr_node* node) {
    const std::optional<double> upper = evaluate_limit(region, node->left->right);
    const std::optional<double> lower = upper ? evaluate_limit(region, node->left->left) : std::nullopt;
    if (!lower) {
        return;
    }
    value_entry& index = node->right->left->value->entry;
    expr_node* body = node->right->right;
    const double step = *lower <= *upper ? 1 : -1;
    const bool is_sum = node->is(node_kind::vbindsum);
    const scoped_value own_index(index, value_entry{});

    index.set_real(*lower);
    evaluate_node(region, body);
    while (index.re != *upper) {
        index.re += step;
        if (!add_term(region, node, body, is_sum)) {
            return;
        }
    }
}

} // namespace solvane
