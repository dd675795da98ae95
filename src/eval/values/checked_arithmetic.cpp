// Powers, complex arithmetic and tolerant comparisons that never overflow.
#include "eval/values/checked_arithmetic.h"

#include "eval/values/eval_errors.h"
#include "eval/values/eval_state.h"

#include <limits>

namespace solvane {
namespace {

// Supplies the parts of the checked arithmetic that are too large to be inline, all reporting
// trouble through the pending math error and going on with a substitute value. The tolerance here
// serves both nearly_equal() and not_an_integer().
constexpr double comparison_tolerance = 1e-10;

} // namespace

double record_overflow() {
    // An earlier error is kept because it is the likelier cause; the count still goes up.
    if (eval_state.pending_math_error == message::none) {
        eval_state.pending_math_error = message::overflow;
    }
    ++eval_state.error_count;
    return infinity_value;
}

double checked_result(double x) {
    if (std::isnan(x)) {
        set_math_error(math_error_type::domain);
        return 0;
    }
    return std::isinf(x) ? record_overflow() : x;
}

double checked_power(double base, double exponent) {
    if (base == 0) {
        return 0;
    }
    // Estimates the exponent of the result before computing it: 10 to the 400th gives 3.32 * 400 =
    // 1329, above the limit, so pow() is not called. A negative base with a fractional exponent
    // makes pow() return NaN, which becomes a domain error.
    return within_checked_range(std::log2(std::abs(base)) * exponent,
                                [&] { return checked_result(std::pow(base, exponent)); });
}

complex_number complex_add(complex_number a, complex_number b) {
    return {checked_add(a.re, b.re), checked_add(a.im, b.im)};
}

complex_number complex_subtract(complex_number a, complex_number b) {
    return {checked_subtract(a.re, b.re), checked_subtract(a.im, b.im)};
}

complex_number complex_multiply(complex_number a, complex_number b) {
    // Products that pass the check are below 2^1022, so adding or subtracting two of them stays
    // finite.
    return {checked_multiply(a.re, b.re) - checked_multiply(a.im, b.im),
            checked_multiply(a.re, b.im) + checked_multiply(a.im, b.re)};
}

// Smith's method: dividing through by the larger part of the divisor avoids forming its squared modulus.
complex_number complex_divide(complex_number a, complex_number b) {
    if (b.re == 0 && b.im == 0) {
        set_math_error(math_error_type::singularity);
        return a;
    }
    if (std::abs(b.re) < std::abs(b.im)) {
        // Multiplies both numbers by -i, which leaves the quotient as it is and makes the real
        // part of the divisor the larger. (1+2i)/(3+4i) becomes (2-i)/(4-3i): ratio -0.75, divisor
        // 6.25, result 0.44+0.08i. This recurs at most once.
        return complex_divide({a.im, -a.re}, {b.im, -b.re});
    }
    const double ratio = b.im / b.re;
    const double divisor = checked_result(b.re + b.im * ratio);
    return {checked_divide(checked_result(a.re + a.im * ratio), divisor),
            checked_divide(checked_result(a.im - a.re * ratio), divisor)};
}

double complex_abs_hypot(double re, double im) {
    return checked_result(std::hypot(re, im));
}

int checked_double_to_int(double x) {
    using limits = std::numeric_limits<std::int16_t>;
    // Written as a negation so that NaN, which fails every comparison, is refused too.
    if (!(x >= limits::min() && x <= limits::max())) {
        set_math_error(math_error_type::domain);
        return 0;
    }
    return static_cast<int>(x);
}

bool nearly_equal(double a, double b) {
    const double difference = std::abs(b - a);
    if (difference < comparison_tolerance) {
        return true;
    }
    // The relative test: 1e12 and 1e12 + 1 give 2 / 2e12 = 1e-12 and count as equal.
    return a + b > comparison_tolerance && 2 * difference / (a + b) < comparison_tolerance;
}

bool not_an_integer(double x) {
    // infinity_value is tested by itself, as the distance to its rounded value would not reveal
    // it.
    return x == infinity_value || std::abs(x - std::round(x)) > comparison_tolerance;
}

} // namespace solvane
