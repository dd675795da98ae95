// Mean and spread, regression, the histogram and linear interpolation.

#include "numeric/builtins/statistics.h"

#include "core/tree/expr_node.h"
#include "eval/binding/lists.h"
#include "eval/values/eval_errors.h"
#include "eval/values/floating_point_guard.h"
#include "eval/values/value_stack.h"
#include "numeric/builtins/operands.h"
#include "numeric/kernels/interpolation.h"
#include "numeric/kernels/statistics.h"
#include "resources/message.h"

#include <cmath>

namespace solvane {
namespace {

using kernels::complex;

// The modulus of the correlation, with the phase of the covariance.
complex correlation(const kernels::regression_moments& moments) {
    // A constant y has no covariance with x and gives 0 here, before its zero spread can become a
    // divisor.
    if (moments.products == 0.0)
        return 0;
    // One root makes a perfect fit exactly 1; two keep extreme data within range.
    const double squares = moments.x_squares * moments.y_squares;
    // With both sums equal to 2, one root gives exactly 2, while the product of two roots is
    // slightly more. With both at 1e200 the product overflows, isnormal() fails, and the separate
    // roots give 1e200.
    return moments.products /
           (std::isnormal(squares) ? std::sqrt(squares) : std::sqrt(moments.x_squares) * std::sqrt(moments.y_squares));
}

complex regression_measure(const kernels::regression_moments& moments, function_id id) {
    if (id == function_id::corr)
        return correlation(moments);
    // x_squares must not be 0, which regression_builtin() ensures. Products of 4 over squares of 2
    // give a slope of 2; with means of 2 for x and 5 for y, the intercept is 5 - 2 * 2 = 1.
    const complex slope = moments.products / moments.x_squares;
    return id == function_id::slope ? slope : moments.y_mean - slope * moments.x_mean;
}

} // namespace

void mean_stdev_var_builtin(eqn_region* /*region*/, expr_node* /*node*/, function_id id) {
    const kernels::complex_matrix data = complex_matrix_of(top_entry().array);
    // The sum is tested for all three functions, so data whose sum is refused has no variance or
    // deviation either.
    const std::optional<complex> sum = kernels::sum_with_limit(data.elements());
    if (!sum) {
        set_math_error(math_error_type::overflow);
    } else if (id == function_id::mean) {
        // The divisor is the number of rows, which equals the number of elements only for a single
        // column.
        return_scalar(1, *sum / static_cast<double>(data.rows()));
    } else {
        const double variance = kernels::variance(data.elements());
        return_scalar(1, id == function_id::var ? variance : std::sqrt(variance));
    }
}

void regression_builtin(eqn_region* region, expr_node* node, function_id id) {
    const kernels::complex_matrix x = complex_matrix_of(stack_entry(-2).array);
    const kernels::complex_matrix y = complex_matrix_of(top_entry().array);
    if (x.rows() != y.rows()) {
        set_eval_error(region, argument_list(node), message::domain_error);
        return;
    }
    // Must exist before the sums are formed, so that faulted() covers them. It is consulted before
    // regression_measure() runs, so an overflow that correlation() works around is not reported.
    const floating_point_guard guard;
    const kernels::regression_moments moments = kernels::regression_sums(x.elements(), y.elements());
    // x_squares is 0 when all x are equal, which leaves no slope to compute.
    if (!kernels::sum_with_limit(x.elements()) || !kernels::sum_with_limit(y.elements()) || moments.x_squares == 0 ||
        guard.faulted())
        set_math_error(math_error_type::overflow);
    else
        return_scalar(2, regression_measure(moments, id));
}

void hist_builtin(eqn_region* region, expr_node* node) {
    const std::span<const double> limits = real_column(stack_entry(-2).array);
    const std::span<const double> data = real_column(top_entry().array);
    // An interval needs two limits. A lone limit is blamed on the left operand, an empty vector on
    // the argument list.
    if (limits.empty() || data.empty())
        set_eval_error(region, argument_list(node), message::domain_error);
    else if (limits.size() == 1)
        set_eval_error(region, node->left, message::domain_error);
    else
        return_vector(2, kernels::histogram(limits, data));
}

void linterp_builtin(eqn_region* /*region*/, expr_node* /*node*/) {
    const std::span<const double> x = real_column(stack_entry(-3).array);
    const array_value& y = stack_entry(-2).array;
    // ssize() gives a signed length, to compare with the row count without a sign conversion.
    if (std::ssize(x) != y.rows) {
        set_math_error(message::array_size_mismatch);
        return;
    }
    if (x.size() < 2) {
        set_math_error(message::too_few_elements);
        return;
    }
    // Real and imaginary parts are interpolated separately, and an empty part counts as 0. Halfway
    // between the values 2 and 4+2i, the result is 3+1i.
    const auto interpolate = [&](std::span<const double> part) {
        return part.empty() ? 0 : kernels::interpolate_linearly(x, part, top_entry().re);
    };
    return_scalar(3, {interpolate(real_column(y)), interpolate(imaginary_column(y))});
}

} // namespace solvane
