// Exponentials, logarithms, roots and powers of real and complex numbers, with principal values.
#include "numeric/builtins/elementary.h"

#include "core/tree/expr_node.h"
#include "eval/operators/matrix_arithmetic.h"
#include "eval/values/checked_arithmetic.h"
#include "eval/values/eval_errors.h"
#include "eval/values/value_stack.h"

#include <complex>
#include <numbers>

namespace solvane {
namespace {

// The range is judged by the binary exponent of the result, x times log2(e). For x = 1000 that is
// about 1443, beyond the 1024 at which a double ends.
double checked_exp(double x) {
    return within_checked_range(x * std::numbers::log2e, [x] { return std::exp(x); });
}

// Unlike -x it never gives a negative zero, which would choose the other side of a branch cut.
double negated(double x) {
    return 0.0 - x;
}

} // namespace

complex_number complex_exp(complex_number z) {
    const double modulus = checked_exp(z.re);
    // A real argument keeps an imaginary part of exactly 0.
    return z.im == 0 ? complex_number{modulus, 0} : complex_number{modulus * std::cos(z.im), modulus * std::sin(z.im)};
}

// The imaginary part is the principal angle, and a negative real number takes the upper end of its
// range: ln(-1) is 0 + pi i.
complex_number complex_ln(complex_number z) {
    if (z.im != 0) {
        return {std::log(complex_abs_hypot(z.re, z.im)), std::atan2(z.im, z.re)};
    }
    if (z.re == 0) {
        set_math_error(math_error_type::domain);
        return {};
    }
    return {std::log(std::abs(z.re)), z.re < 0 ? std::numbers::pi : 0};
}

complex_number complex_log10(complex_number z) {
    // Exact for the powers of ten, which a quotient of logarithms is not.
    if (z.im == 0 && z.re > 0) {
        return {std::log10(z.re), 0};
    }
    // Zero and negative numbers come here too, so the error for 0 is set by complex_ln, and
    // log(-100) is 2 plus about 1.364i.
    const complex_number natural = complex_ln(z);
    return {natural.re / std::numbers::ln10, natural.im / std::numbers::ln10};
}

complex_number complex_sqrt(complex_number z) {
    if (z.im == 0) {
        // The root of a negative real number is purely imaginary, with no rounding in its real
        // part: -4 gives 2i.
        return z.re >= 0 ? complex_number{std::sqrt(z.re), 0} : complex_number{0, std::sqrt(-z.re)};
    }
    const std::complex<double> root = std::sqrt(std::complex(z.re, z.im));
    return {root.real(), root.imag()};
}

// The order of the cases matters. An exponent of 0 comes first, so 0^0 is 1. Exponents 1 and 2
// need no logarithm, which avoids its rounding.
complex_number complex_power(complex_number base, complex_number exponent) {
    const bool real_exponent = exponent.im == 0;
    if (real_exponent && exponent.re == 0) {
        return {1, 0};
    }
    if (real_exponent && (exponent.re == 1 || exponent.re == 2)) {
        return exponent.re == 1 ? base : complex_multiply(base, base);
    }
    // Has to come before the logarithm, which would report a domain error for 0.
    if (base.re == 0 && base.im == 0) {
        if (real_exponent && exponent.re < 0) {
            set_math_error(math_error_type::singularity);
        }
        return {};
    }
    // Keeps real powers real where it can, so (-2)^3 is -8. A negative base with a fractional
    // exponent goes on to the logarithm and gives the principal value: (-8)^(1/3) is about 1 +
    // 1.732i, not -2.
    if (real_exponent && base.im == 0 && (base.re > 0 || std::floor(exponent.re) == exponent.re)) {
        return {checked_power(base.re, exponent.re), 0};
    }
    return complex_exp(complex_multiply(exponent, complex_ln(base)));
}

void stack_power() {
    if (stack_entry(-2).is_array() || top_entry().is_array()) {
        matrix_op_dispatch(arithmetic_operation::power);
        return;
    }
    // The exponent is on top; once it is popped, the base's entry is the top one and takes the
    // result.
    const complex_number exponent = pop_entry().scalar();
    top_entry().set_scalar(complex_power(top_entry().scalar(), exponent));
}

void sqrt_op() {
    top_entry().set_scalar(complex_sqrt(top_entry().scalar()));
}

void magnitude_op(eqn_region* region, expr_node* node) {
    value_entry& operand = top_entry();
    if (!operand.is_array()) {
        operand.set_real(operand.im == 0 ? std::abs(operand.re) : complex_abs_hypot(operand.re, operand.im));
    } else if (node->flags.units_undecided && operand.array.cols > 1) {
        // The units of a determinant depend on a size that binding could not know.
        set_eval_error(region, node, message::indeterminate_dimension);
    } else {
        // A single column gets here even with its units undecided.
        matrix_magnitude();
    }
}

void negate_op() {
    // Only the real part is negated here; conjugate_op does the imaginary part.
    top_entry().re = negated(top_entry().re);
    conjugate_op();
}

void conjugate_op() {
    top_entry().im = negated(top_entry().im);
}

} // namespace solvane
