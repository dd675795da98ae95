// Parts of numbers, rounding, remainders, angles, sizes and the tensor symbols.
#include "numeric/builtins/small_functions.h"

#include "eval/binding/scope.h"
#include "eval/values/checked_arithmetic.h"
#include "eval/values/eval_errors.h"
#include "eval/values/eval_state.h"
#include "eval/values/random_numbers.h"
#include "eval/values/value_stack.h"

#include <algorithm>
#include <array>
#include <numbers>

namespace solvane {
namespace {

// Adding 0 turns a negative zero into 0.
complex_number real_result(double x) {
    return {x + 0.0, 0};
}

// Not fmod(), which is exact: it makes mod(1, 0.1) almost 0.1, since 0.1 is stored a little too large.
double remainder_of(double x, double modulus) {
    // Beyond a ratio of about e^32, or 8e13, the quotient uses up nearly all of a double's 16
    // digits and little of the remainder is left. The absolute value also refuses an x that is
    // smaller than the modulus by that ratio.
    constexpr double widest_log_ratio = 32;
    // Zero is settled before the logarithm, which would be minus infinity and fail the ratio test.
    // A modulus of 0 does fail it, unless x is 0 too.
    if (x == 0) {
        return 0;
    }
    if (std::abs(std::log(std::abs(x)) - std::log(modulus)) > widest_log_ratio) {
        set_math_error(math_error_type::significance_lost);
        return 0;
    }
    // For mod(1, 0.1) the division rounds to exactly 10, so the remainder is 0.
    const double remainder = x - modulus * std::floor(x / modulus);
    if (x > 0) {
        return std::max(remainder, 0.0);
    }
    // The result takes the sign of x. For x = -7 and modulus 3, floor gives -3 and the remainder
    // 2, which becomes 2 - 3 = -1. The clamps keep rounding from pushing a result across 0.
    return remainder > 0 ? std::min(remainder - modulus, 0.0) : remainder;
}

} // namespace

complex_number real_part_of(complex_number z) {
    return real_result(z.re);
}

complex_number imaginary_part_of(complex_number z) {
    return real_result(z.im);
}

complex_number argument_of(complex_number z) {
    // With a negative real part, an imaginary part of -0 would give -pi; adding 0 makes it pi.
    return real_result(std::atan2(z.im + 0.0, z.re));
}

complex_number floor_of(complex_number x) {
    return real_result(std::floor(x.re));
}

complex_number ceiling_of(complex_number x) {
    return real_result(std::ceil(x.re));
}

// The step is closed on the left: at 0 it is already 1.
complex_number unit_step(complex_number x) {
    return real_result(x.re >= 0 ? 1 : 0);
}

// For 0 no random number is drawn, so the sequence does not advance. A negative x gives results
// between x and 0.
complex_number random_up_to(complex_number x) {
    return real_result(x.re == 0 ? 0 : x.re * random_uniform());
}

// The sign of the modulus is dropped here, since remainder_of takes its logarithm.
void mod_builtin() {
    replace_top_entries(2, real_result(remainder_of(stack_entry(-2).re, std::abs(top_entry().re))));
}

void angle_builtin() {
    const complex_number point{stack_entry(-2).re, top_entry().re};
    if (point.re == 0 && point.im == 0) {
        return set_math_error(math_error_type::domain);
    }
    const double angle = argument_of(point).re;
    // atan2 gives -pi to pi, and negative angles are moved up a full turn: the point (0, -1) goes
    // from -pi/2 to 3pi/2.
    replace_top_entries(2, real_result(angle < 0 ? angle + 2 * std::numbers::pi : angle));
}

void rows_builtin() {
    replace_top_entries(1, real_result(top_entry().array.rows));
}

// A column count of 0 is reported as 1.
void cols_builtin() {
    replace_top_entries(1, real_result(std::max(top_entry().array.cols, 1)));
}

void until_builtin() {
    // The flag is only ever raised here, so a later value that is not negative does not undo it.
    // The second argument is the result either way.
    eval_state.range_subscript_done |= stack_entry(-2).re < 0;
    std::swap(stack_entry(-2), top_entry());
    drop_entries(1);
}

// Both arguments are rounded first, so 1.4 and 1 count as equal.
void kronecker_delta() {
    replace_top_entries(2, real_result(std::round(stack_entry(-2).re) == std::round(top_entry().re) ? 1 : 0));
}

void levi_civita(eqn_region* region, expr_node* node) {
    constexpr int rank = 3;
    const std::optional<int> origin = origin_value(region, node);
    if (!origin) {
        return;
    }
    // Indices are counted from the origin, so with origin 1 the valid values 1 to 3 become 0 to 2.
    const auto index_at = [&](int position) { return std::round(stack_entry(position).re) - *origin; };
    const double i = index_at(-3);
    const double j = index_at(-2);
    const double k = index_at(-1);
    if (std::min({i, j, k}) < 0 || std::max({i, j, k}) >= rank) {
        return set_math_error(math_error_type::domain);
    }
    // The product is 2, -2 or 0. Indices 0, 1, 2 give (-1)(-1)(2) / 2 = 1; swapping the last two
    // gives (-2)(1)(1) / 2 = -1; a repeated index makes one factor 0.
    replace_top_entries(rank, real_result((i - j) * (j - k) * (k - i) / 2));
}

} // namespace solvane
