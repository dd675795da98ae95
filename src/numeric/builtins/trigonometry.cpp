// Real arguments take the real functions where these apply; the others take the complex ones, on the proper side
// of the branch cuts.
#include "numeric/builtins/trigonometry.h"

#include "eval/values/checked_arithmetic.h"
#include "eval/values/eval_errors.h"
#include "eval/values/eval_state.h"
#include "eval/values/value_stack.h"

#include <complex>

namespace solvane {
namespace {

using complex = std::complex<double>;

// Beyond this, too little of an angle is left after reducing it by whole turns.
constexpr double largest_angle = 1e9;
constexpr double largest_angle_for_extensions = 1e12;

// Beyond these, the reciprocal of sinh or cosh is 0, and tanh is 1, as far as a double can tell.
constexpr double vanishing_reciprocal = 706;
constexpr double saturated_tanh = 25;

complex to_complex(complex_number z) {
    return {z.re, z.im};
}

complex_number checked(complex z) {
    if (std::isinf(z.real()) || std::isinf(z.imag())) {
        return {record_overflow(), 0};
    }
    return {checked_result(z.real()), checked_result(z.imag())};
}

bool keeps_significance(double angle, double limit = largest_angle) {
    if (std::abs(angle) > limit) [[unlikely]] {
        set_math_error(math_error_type::significance_lost);
        return false;
    }
    return true;
}

complex_number reciprocal(complex_number z) {
    return evaluation_failed() ? z : complex_divide({1, 0}, z);
}

complex_number sine(complex_number z) {
    return z.im == 0 ? complex_number{std::sin(z.re), 0} : checked(std::sin(to_complex(z)));
}

// On a cut along the real axis, the value is the limit from below for x > 1 and from above for x < -1.
complex beside_real_cut(complex_number z) {
    return {z.re, z.im == 0 ? std::copysign(0.0, -z.re) : z.im};
}

// On a cut along the imaginary axis, it is the limit from the right above the origin and from the left below it.
complex beside_imaginary_cut(complex_number z) {
    return {z.re == 0 ? std::copysign(0.0, z.im) : z.re, z.im};
}

bool is_real_within_one(complex_number z) {
    return z.im == 0 && std::abs(z.re) <= 1;
}

} // namespace

complex_number complex_sin(complex_number z) {
    return keeps_significance(z.re) ? sine(z) : z;
}

complex_number complex_cos(complex_number z) {
    if (!keeps_significance(z.re)) {
        return z;
    }
    return z.im == 0 ? complex_number{std::cos(z.re), 0} : checked(std::cos(to_complex(z)));
}

complex_number complex_tan(complex_number z) {
    if (!keeps_significance(z.re)) {
        return z;
    }
    if (std::abs(z.im) > saturated_tanh) {
        return {0, std::copysign(1.0, z.im)};
    }
    return z.im == 0 ? complex_number{std::tan(z.re), 0} : checked(std::tan(to_complex(z)));
}

complex_number complex_csc(complex_number z) {
    return std::abs(z.im) > vanishing_reciprocal ? complex_number{} : reciprocal(complex_sin(z));
}

complex_number complex_sec(complex_number z) {
    return std::abs(z.im) > vanishing_reciprocal ? complex_number{} : reciprocal(complex_cos(z));
}

complex_number complex_cot(complex_number z) {
    return reciprocal(complex_tan(z));
}

complex_number complex_sinh(complex_number z) {
    if (!keeps_significance(z.im)) {
        return z;
    }
    return checked(z.im == 0 ? std::sinh(z.re) : std::sinh(to_complex(z)));
}

complex_number complex_cosh(complex_number z) {
    if (!keeps_significance(z.im)) {
        return z;
    }
    return checked(z.im == 0 ? std::cosh(z.re) : std::cosh(to_complex(z)));
}

complex_number complex_tanh(complex_number z) {
    if (std::abs(z.re) > saturated_tanh) {
        return {std::copysign(1.0, z.re), 0};
    }
    return checked(z.im == 0 ? std::tanh(z.re) : std::tanh(to_complex(z)));
}

complex_number complex_csch(complex_number z) {
    return std::abs(z.re) > vanishing_reciprocal ? complex_number{} : reciprocal(complex_sinh(z));
}

complex_number complex_sech(complex_number z) {
    return std::abs(z.re) > vanishing_reciprocal ? complex_number{} : reciprocal(complex_cosh(z));
}

complex_number complex_coth(complex_number z) {
    return reciprocal(complex_tanh(z));
}

complex_number complex_asin(complex_number z) {
    return checked(is_real_within_one(z) ? std::asin(z.re) : std::asin(beside_real_cut(z)));
}

complex_number complex_acos(complex_number z) {
    return checked(is_real_within_one(z) ? std::acos(z.re) : std::acos(beside_real_cut(z)));
}

complex_number complex_atan(complex_number z) {
    // (1 + iz)/(1 - iz) is 0 at i, which has no logarithm, and has its pole at -i.
    if (z.re == 0 && std::abs(z.im) == 1) {
        set_math_error(z.im > 0 ? math_error_type::domain : math_error_type::singularity);
        return z;
    }
    return checked(z.im == 0 ? std::atan(z.re) : std::atan(beside_imaginary_cut(z)));
}

complex_number complex_asinh(complex_number z) {
    return checked(z.im == 0 ? std::asinh(z.re) : std::asinh(beside_imaginary_cut(z)));
}

complex_number complex_acosh(complex_number z) {
    if (z.im != 0) {
        return checked(std::acosh(to_complex(z)));
    }
    return checked(z.re >= 1 ? std::acosh(z.re) : std::acosh(complex(z.re, 0.0)));
}

complex_number complex_atanh(complex_number z) {
    if (z.im == 0 && std::abs(z.re) == 1) {
        set_math_error(math_error_type::singularity);
        return z;
    }
    return checked(is_real_within_one(z) ? std::atanh(z.re) : std::atanh(beside_real_cut(z)));
}

void complex_sin_top() {
    value_entry& argument = top_entry();
    keeps_significance(argument.re, largest_angle_for_extensions);
    argument.set_scalar(sine(argument.scalar()));
}

} // namespace solvane
