// Equality is tested within a small absolute tolerance, order exactly.
#include "numeric/builtins/comparisons.h"

#include "core/tree/expr_node.h"
#include "eval/operators/stack_arithmetic.h"
#include "eval/values/checked_arithmetic.h"
#include "eval/values/eval_errors.h"
#include "eval/values/value_stack.h"

#include <functional>

namespace solvane {
namespace {

// The residual of a strict inequality whose sides are equal: not met, yet as nearly as can be.
constexpr double boundary_residual = 1e-100;

void give_truth(bool holds) {
    replace_top_entries(2, {holds ? 1.0 : 0.0, 0});
}

// Takes the distance between the two values in the complex plane, so both parts count, and
// compares it with 0, which keeps the tolerance absolute however large the operands are.
bool operands_are_equal() {
    const value_entry& left = stack_entry(-2);
    const value_entry& right = stack_entry(-1);
    return nearly_equal(0, std::hypot(left.re - right.re, left.im - right.im));
}

// Only the real parts are compared. As a constraint, an order that holds leaves 0 and one that
// fails leaves the signed difference: 5 < 3 leaves 2, and 1 > 3 leaves -2. Equal sides fail only a
// strict order, where their difference of 0 would pass for met, so 3 < 3 leaves boundary_residual
// instead.
template <class Order>
void compare(const expr_node* node, Order in_order) {
    const double left = stack_entry(-2).re;
    const double right = stack_entry(-1).re;
    if (!node->flags.constraint) {
        give_truth(in_order(left, right));
    } else if (in_order(left, right)) {
        replace_top_entries(2, {});
    } else {
        replace_top_entries(2, {left == right ? boundary_residual : checked_subtract(left, right), 0});
    }
}

} // namespace

void equals_compare_op(eqn_region*, expr_node* node) {
    if (node->flags.constraint) {
        // The residual of an equality is left minus right, which is 0 where the sides agree.
        stack_subtract();
    } else {
        give_truth(operands_are_equal());
    }
}

void not_equals_op(eqn_region* region, expr_node* node) {
    if (node->flags.constraint) {
        set_eval_error(region, node, message::illegal_context);
    } else {
        give_truth(!operands_are_equal());
    }
}

void greater_op(eqn_region*, expr_node* node) {
    compare(node, std::greater<>());
}

void less_op(eqn_region*, expr_node* node) {
    compare(node, std::less<>());
}

void greater_equal_op(eqn_region*, expr_node* node) {
    compare(node, std::greater_equal<>());
}

void less_equal_op(eqn_region*, expr_node* node) {
    compare(node, std::less_equal<>());
}

} // namespace solvane
