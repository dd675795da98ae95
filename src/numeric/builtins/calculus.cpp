// Integrals, derivatives and roots: an expression is presented to the kernels as a function of one of its variables.

#include "numeric/builtins/calculus.h"

#include "core/tree/eqn_region.h"
#include "core/tree/expr_node.h"
#include "eval/binding/lists.h"
#include "eval/binding/scope.h"
#include "eval/operators/evaluate.h"
#include "eval/values/eval_errors.h"
#include "eval/values/eval_state.h"
#include "eval/values/operand_check.h"
#include "eval/values/value_stack.h"
#include "numeric/builtins/operands.h"
#include "numeric/kernels/calculus.h"
#include "resources/message.h"

#include <cmath>

namespace solvane {
namespace {

using kernels::complex;

// Lets numerical kernels treat an expression tree as a function of one variable. A sampler writes
// each trial value into the variable's own cell, evaluates the expression and pops the result; the
// kernels choose the points. Their outcome passes through require_done, and a result goes on the
// stack only when that agrees. The integral evaluates its limits itself, while derivatives and
// roots find their operands on the stack.
constexpr unsigned samples_per_poll = 32;

// Evaluates an expression at chosen values of a variable, which gets its own value back at the end.
class sampler {
public:
    // The cell is held by reference and its content saved before the first sample, so the
    // destructor can put it back on every way out, failed evaluations included.
    sampler(eqn_region* region, value_record& variable, expr_node* expression)
        : region_(region), variable_(variable.entry), saved_(variable.entry), expression_(expression) {}
    ~sampler() { variable_ = saved_; }
    // A copy would restore the same cell a second time and count its samples apart. This is why
    // the kernels are handed std::ref.
    sampler(const sampler&) = delete;
    sampler& operator=(const sampler&) = delete;

    std::optional<complex> operator()(complex x) {
        // The count goes up first, so the check for an interrupt falls on samples 32, 64 and so
        // on, and the others skip its cost.
        if (++samples_ % samples_per_poll == 0 && check_interrupt(region_, expression_))
            return std::nullopt;
        variable_.set_scalar({x.real(), x.imag()});
        if (!eval_real_subexpression(region_, expression_))
            return std::nullopt;
        // Popping at once keeps the stack from growing with the number of samples.
        return to_complex(pop_entry().scalar());
    }

    // A failure here is no error: it only shows that the expression is singular at this point.
    std::optional<complex> try_at(complex x) {
        const int depth = value_stack.depth();
        const eqn_region_flags flags_before = region_->flags;
        // An error that was there before must survive, so the clean-up below is left out when
        // there was one.
        const bool had_error = region_has_error(region_);
        const std::optional<complex> value = (*this)(x);
        // A stopped evaluation must stay stopped; any other new failure is undone. Errors, flags
        // and the error count are reset, and entries left by the half-finished evaluation are
        // dropped to get back to the old depth.
        if (!value && !eval_state.stopped && !had_error) {
            clear_eval_errors(region_);
            region_->flags = flags_before;
            eval_state.error_count = 0;
            drop_entries(value_stack.depth() - depth);
        }
        return value;
    }

private:
    eqn_region* region_;
    value_entry& variable_;
    value_entry saved_;
    expr_node* expression_;
    unsigned samples_ = 0;
};

// The cell through which the expression sees the variable; null, with the error attached, for what is no variable.
value_record* variable_cell(eqn_region* region, expr_node* variable) {
    if (!variable->is(node_kind::name) || !variable->value) {
        set_eval_error(region, variable, message::not_a_name);
        return nullptr;
    }
    // The sampler overwrites the cell with single numbers, so an array cannot serve as the
    // variable.
    if (variable->value->entry.is_array()) {
        set_eval_error(region, variable, message::non_scalar_value);
        return nullptr;
    }
    return variable->value;
}

std::optional<double> evaluate_limit(eqn_region* region, expr_node* limit) {
    if (!eval_real_subexpression(region, limit))
        return std::nullopt;
    const value_entry& value = pop_entry();
    if (value.has_imaginary()) {
        set_eval_error(region, limit, message::must_be_real);
        return std::nullopt;
    }
    return value.re;
}

kernels::estimate integrate(sampler& integrand, double lower, double upper, double tolerance) {
    const std::optional<complex> at_lower = integrand.try_at(lower);
    // The upper end is not tried when the lower one has already ended the evaluation for good.
    const std::optional<complex> at_upper = evaluation_failed() ? std::nullopt : integrand.try_at(upper);
    if (evaluation_failed())
        return {kernels::outcome::stopped};
    // With values at both ends the closed rule reuses them. If either is singular, such as an
    // integrand that cannot be evaluated at 0 on the range 0 to 1, the open rule is used.
    if (at_lower && at_upper)
        return kernels::integrate_closed(std::ref(integrand), {lower, *at_lower}, {upper, *at_upper}, tolerance);
    return kernels::integrate_open(std::ref(integrand), lower, upper, tolerance);
}

// `binding` has the variable on its left and the expression on its right; their values are the top two entries.
void derivative_eval(eqn_region* region, expr_node* binding, int order, int entries) {
    value_record* variable = variable_cell(region, strip_groups(binding->left));
    if (!variable)
        return;
    // Read from the stack before sampling starts to push and pop entries above it.
    const complex point = to_complex(stack_entry(-2).scalar());
    sampler expression(region, *variable, binding->right);
    const kernels::estimate result = kernels::derivative_extrapolate(std::ref(expression), point, order);
    if (require_done(region, binding, result.status))
        return_scalar(entries, result.value);
}

// The secant method's second point: the guess moved by the tolerance.
complex beside_guess(const value_entry& guess, double tolerance) {
    // With tolerance 0.001, a part of 2 moves to 2.002. A part of 0 would not move by a factor, so
    // it becomes 0.001.
    const auto moved = [&](double part) { return part != 0 ? part * (1 + tolerance) : tolerance; };
    // A guess without an imaginary part gets a second point that is real too.
    return {moved(guess.re), guess.has_imaginary() ? moved(guess.im) : 0};
}

} // namespace

void integral_op(eqn_region* region, expr_node* node) {
    const std::optional<double> tolerance = get_tolerance(region, node);
    // Each step runs only if the one before gave a value, so the first failure ends the chain and
    // leaves the variable null.
    const std::optional<double> lower = tolerance ? evaluate_limit(region, node->left->left) : std::nullopt;
    const std::optional<double> upper = lower ? evaluate_limit(region, node->left->right) : std::nullopt;
    value_record* variable = upper ? variable_cell(region, strip_groups(node->right->left)) : nullptr;
    if (!variable)
        return;
    sampler integrand(region, *variable, node->right->right);
    const kernels::estimate result = integrate(integrand, *lower, *upper, *tolerance);
    // The count is 0 because no operand is waiting on the stack: the integral is pushed, not put
    // in place of something.
    if (require_done(region, node, result.status))
        return_scalar(0, result.value);
}

void derivative_op(eqn_region* region, expr_node* node) {
    derivative_eval(region, node, 1, 2);
}

void nth_derivative_op(eqn_region* region, expr_node* node) {
    // From the top down the stack holds the expression's value, the variable's value and the
    // order.
    if (!check_operand_types(region, node->right->left, -2, arg_type_code::scalar) ||
        !check_operand_types(region, node->left, -3, arg_type_code::integer))
        return;
    const double order = std::round(stack_entry(-3).re);
    // Compared as a double, before the cast to int. Order 0 is accepted.
    if (order < 0 || order > kernels::highest_derivative_order)
        set_eval_error(region, node->right, message::invalid_order);
    else
        derivative_eval(region, node->right, static_cast<int>(order), 3);
}

void root_builtin(eqn_region* region, expr_node* node) {
    const std::optional<double> tolerance = get_tolerance(region, node);
    if (!tolerance)
        return;
    expr_node* expression = argument_node_at(node, 0, 2);
    const kernels::sample guess{to_complex(top_entry().scalar()), to_complex(stack_entry(-2).scalar())};
    // A constant gives the secant method no slope to follow. If it is zero the answer is 0 at
    // once, otherwise the search is reported as not converging.
    if (expression->flags.constant) {
        if (require_done(region, node, guess.f == 0.0 ? kernels::outcome::done : kernels::outcome::not_converging))
            return_scalar(2, 0);
        return;
    }
    value_record* variable = variable_cell(region, strip_groups(argument_node_at(node, 1, 2)));
    if (!variable)
        return;
    sampler function(region, *variable, expression);
    const kernels::estimate result =
        kernels::secant_root(std::ref(function), guess, beside_guess(top_entry(), *tolerance), *tolerance);
    if (require_done(region, node, result.status))
        return_scalar(2, result.value);
}

} // namespace solvane
