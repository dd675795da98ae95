// The spline functions: their argument checks, and the call of the kernels.

#include "numeric/builtins/splines.h"

#include "core/tree/expr_node.h"
#include "eval/values/eval_errors.h"
#include "eval/values/value_stack.h"
#include "numeric/builtins/operands.h"
#include "numeric/kernels/interpolation.h"
#include "resources/message.h"

namespace solvane {
namespace {

// Checks the operands of the spline functions on the value stack and passes them to the
// interpolation kernels. One builtin turns knots x and y into a vector of second derivatives, and
// the other takes such a vector back, with the same knots and a point, to evaluate the spline
// there. Both send the knots through check_spline_vectors() first and leave the stack result unset
// if it fails.
constexpr int fewest_knots = 3;

bool is_real(const array_value& vector) {
    // Judges by whether an imaginary array is present, not by its elements.
    return vector.re != nullptr && vector.im == nullptr;
}

// True means that no error was set and the kernels may run. As the lengths are compared first,
// counting x alone covers y too, and both are known to be real before the real column of x is
// read.
bool check_spline_vectors(eqn_region* region, expr_node* node, const array_value& x, const array_value& y) {
    if (x.rows != y.rows)
        return set_eval_error(region, node, message::array_size_mismatch);
    if (x.rows < fewest_knots)
        return set_eval_error(region, node->right, message::too_few_elements);
    if (!is_real(x) || !is_real(y))
        return set_eval_error(region, node, message::must_be_real);
    // Equal neighbours fail as well: knots 1, 2, 2 would leave an interval of width zero.
    if (!kernels::is_strictly_increasing(real_column(x)))
        return set_eval_error(region, node, message::domain_error);
    return true;
}

kernels::spline_ends ends_of(function_id id) {
    switch (id) {
    case function_id::lspline: return kernels::spline_ends::linear;
    case function_id::pspline: return kernels::spline_ends::parabolic;
    default: return kernels::spline_ends::cubic;
    }
}

} // namespace

void spline_coefficients_builtin(eqn_region* region, expr_node* node, function_id id) {
    const array_value& x = stack_entry(-2).array;
    const array_value& y = top_entry().array;
    if (check_spline_vectors(region, node, x, y))
        return_vector(2, kernels::spline_second_derivatives(real_column(x), real_column(y), ends_of(id)));
}

void interp_builtin(eqn_region* region, expr_node* node) {
    const array_value& coefficients = stack_entry(-4).array;
    const array_value& x = stack_entry(-3).array;
    const array_value& y = stack_entry(-2).array;
    if (!check_spline_vectors(region, node, x, y))
        return;
    // More coefficients than knots are accepted, fewer are not: for 3 knots, 5 pass and 2 fail.
    if (!is_real(coefficients))
        set_eval_error(region, node, message::must_be_real);
    else if (coefficients.rows < x.rows)
        set_eval_error(region, node, message::array_size_mismatch);
    else
        return_scalar(
            4, kernels::spline_evaluate(real_column(coefficients), real_column(x), real_column(y), top_entry().re));
}

} // namespace solvane
