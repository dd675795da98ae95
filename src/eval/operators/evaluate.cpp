// The evaluator's inner loop. Names, constants and real arithmetic, which are most of any worksheet, never leave it.
#include "eval/operators/evaluate.h"

#include "core/base/scoped_value.h"
#include "core/tree/expr_node.h"
#include "equation/syntax/operator_table.h"
#include "eval/operators/elementwise.h"
#include "eval/operators/handler_table.h"
#include "eval/operators/range_variables.h"
#include "eval/operators/user_functions.h"
#include "eval/values/checked_arithmetic.h"
#include "eval/values/eval_errors.h"
#include "eval/values/eval_state.h"
#include "eval/values/value_stack.h"
#include "platform/processor.h"

#include <array>
#include <cmath>
#include <functional>

namespace solvane {
namespace {

constexpr unsigned nodes_between_polls = 64;

void walk_operator(eqn_region* region, expr_node* node);

// False when the evaluation has failed. The walk is entered only while it has not.
[[gnu::always_inline]] inline bool walk(eqn_region* region, expr_node* node) {
    eval_state.current_node = node;
    if (node->kind != node_kind::name && !node->flags.constant) {
        walk_operator(region, node);
        return !evaluation_failed();
    }
    // Pushing a value can fail only by overflowing the stack.
    if (!value_stack.is_below(value_stack_area::cached_value_limit)) [[unlikely]] {
        push_value_cell_beyond_capacity(node->value);
        return false;
    }
    copy_value_cell(*value_stack.top++, node->value->entry);
    return true;
}

using operand_types = std::array<arg_type_code, 2>;

operand_types operand_types_of(const expr_node* node) {
    const auto& codes = op_syntax_of(node->kind).operand_types;
    return {static_cast<arg_type_code>(codes[0]), static_cast<arg_type_code>(codes[1])};
}

expr_node* last_operand(const expr_node* node) {
    return has_right_operand(node->kind) ? node->right : node->left;
}

[[gnu::noinline]] void check_and_apply(eqn_region* region, expr_node* node, const op_handler& handler) {
    const operand_types types = operand_types_of(node);
    const bool binary = is_binary_kind(node->kind);
    if ((!binary || check_operand_types(region, node->left, -2, types[0])) &&
        check_operand_types(region, last_operand(node), -1, types[binary ? 1 : 0])) {
        handler.apply(region, node);
    }
}

bool apply_operator_elementwise(eqn_region* region, expr_node* node, const op_handler& handler) {
    const operand_types types = operand_types_of(node);
    const auto operands = std::span(types).first(is_binary_kind(node->kind) ? 2 : 1);
    if (!has_array_to_split(operands)) {
        return false;
    }
    apply_elementwise(region, last_operand(node), operands, [&] { check_and_apply(region, node, handler); });
    return true;
}

void apply_handler(eqn_region* region, expr_node* node, const op_handler& handler) {
    using enum operand_handling;
    const bool splits = handler.operands == per_element || (handler.operands == vectorized && eval_state.in_vectorize);
    if (handler.operands == evaluated) {
        handler.apply(region, node);
    } else if (!splits || !apply_operator_elementwise(region, node, handler)) {
        check_and_apply(region, node, handler);
    }
}

[[gnu::noinline]] void walk_by_table(eqn_region* region, expr_node* node) {
    const op_handler& handler = op_handler_of(node->kind);
    if (handler.operands == operand_handling::by_handler) {
        handler.apply(region, node);
        return;
    }
    if ((has_left_operand(node->kind) && !walk(region, node->left)) ||
        (has_right_operand(node->kind) && !walk(region, node->right))) {
        return;
    }
    if (handler.apply != nullptr) {
        eval_state.current_node = node;
        apply_handler(region, node, handler);
    }
}

// A result of ordinary size is what the checked operation would give too, without the look at the exponents.
template <class Plain, double (*Checked)(double, double)>
[[gnu::always_inline]] inline double operate(double a, double b) {
    const double result = Plain()(a, b);
    return std::abs(result) > 1e-300 && std::abs(result) < 1e300 ? result : Checked(a, b);
}

// With a zero on the left, the right operand of a product or quotient is not even evaluated.
template <node_kind Kind, double (*Operation)(double, double)>
void walk_arithmetic(eqn_region* region, expr_node* node) {
    constexpr bool cut_short_by_zero = Kind == node_kind::times || Kind == node_kind::divide;
    if (!walk(region, node->left)) {
        return;
    }
    if (cut_short_by_zero && value_is_zero(top_entry())) [[unlikely]] {
        mark_short_circuit(node->right);
        return;
    }
    // A real name or constant on the right, as in i+1 or x/i, need not be pushed to be popped at once.
    value_entry& left_only = top_entry();
    const double* right_leaf = real_leaf_value(node->right);
    if (right_leaf != nullptr && left_only.type == value_type::real && (Kind != node_kind::divide || *right_leaf != 0))
        [[likely]] {
        eval_state.current_node = node;
        // The entry is found again after the operation, which may call out, so that nothing is held across a call.
        top_entry().re = Operation(left_only.re, *right_leaf);
        return;
    }
    if (!walk(region, node->right)) {
        return;
    }
    eval_state.current_node = node;
    value_entry& left = stack_entry(-2);
    const value_entry& right = stack_entry(-1);
    if (left.type == value_type::real && right.type == value_type::real && (Kind != node_kind::divide || right.re != 0))
        [[likely]] {
        stack_entry(-2).re = Operation(left.re, right.re);
        --value_stack.top;
    } else {
        check_and_apply(region, node, op_handler_of(Kind));
    }
}

void walk_operator(eqn_region* region, expr_node* node) {
    switch (plain_kind(node->kind)) {
    case node_kind::plus: return walk_arithmetic<node_kind::plus, operate<std::plus<>, checked_add>>(region, node);
    case node_kind::minus:
        return walk_arithmetic<node_kind::minus, operate<std::minus<>, checked_subtract>>(region, node);
    case node_kind::times:
        return walk_arithmetic<node_kind::times, operate<std::multiplies<>, checked_multiply>>(region, node);
    case node_kind::divide:
        return walk_arithmetic<node_kind::divide, operate<std::divides<>, checked_divide>>(region, node);
    case node_kind::pair: return function_apply_op(region, node);
    case node_kind::parens: walk(region, node->right); return; // a group passes its operand on
    default: return walk_by_table(region, node);
    }
}

void hold_variables_of_sums(const expr_node* node, const expr_node* skipped) {
    if (node->is(node_kind::sum) || node->is(node_kind::prod)) {
        hold_range_variable(node->left->value, skipped);
    }
    if (const expr_node* left = left_operand(node)) {
        hold_variables_of_sums(left, skipped);
    }
    if (const expr_node* right = right_operand(node)) {
        hold_variables_of_sums(right, skipped);
    }
}

bool eval_checked(eqn_region* region, expr_node* node, arg_type_code type) {
    return eval_subexpression(region, node) && check_operand_types(region, node, -1, type);
}

} // namespace

void mark_short_circuit(const expr_node* node) {
    if (active_range_count() > 0) {
        hold_variables_of_sums(node, node);
    }
}

bool continue_evaluation() {
    return !evaluation_failed() && (++eval_state.node_count % nodes_between_polls != 0 || !poll_interrupt());
}

void evaluate_node(eqn_region* region, expr_node* node) {
    if (continue_evaluation()) {
        walk(region, node);
    }
}

bool eval_subexpression(eqn_region* region, expr_node* node) {
    if (evaluation_failed()) {
        return false;
    }
    // Whatever ran before, the toolkit or the C library, may have left the vector registers slow for the walk.
    platform::clear_upper_vector_state();
    const scoped_value in_region(eval_state.current_region, region);
    const scoped_value at_node(eval_state.current_node, node);
    evaluate_node(region, node);
    if (evaluation_failed()) {
        report_math_error(region);
        return false;
    }
    return true;
}

bool eval_real_subexpression(eqn_region* region, expr_node* node) {
    return eval_checked(region, node, arg_type_code::scalar);
}

bool eval_real_operand(eqn_region* region, expr_node* node) {
    return eval_checked(region, node, arg_type_code::integer);
}

} // namespace solvane
