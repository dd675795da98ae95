// The domains of the special functions. J and Y come from the C library, the others from the kernels.

#include "numeric/builtins/special_functions.h"

#include "eval/values/checked_arithmetic.h"
#include "eval/values/eval_errors.h"
#include "eval/values/value_stack.h"
#include "numeric/builtins/elementary.h"
#include "numeric/builtins/operands.h"
#include "numeric/kernels/special_functions.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace solvane {
namespace {

// Evaluates functions of operands on the value stack: arguments outside a function's domain set a
// math error, and the others give one scalar. For the Bessel functions, a table turns the function
// id into a family and an order, refusal() judges order and argument together, and bessel_value()
// computes only what passed. Gamma splits into a real and a complex path, while the factorial
// accepts integers up to a fixed limit. The range checks must come first, because the conversion
// to int and the threshold search rely on them.
constexpr int highest_order = 100;
constexpr double largest_i_argument = 700;
// 170! is about 7.3e306 and still fits a double; 171! does not.
constexpr int largest_factorial = 170;

enum class bessel_family { j, y, i, k };

// Marks a table row whose order is on the stack. It is negative so that it can't be mistaken for a
// real order, and it must be tested for before the order is used.
constexpr int order_is_an_argument = -1;

struct bessel_function {
    function_id id;
    bessel_family family;
    int order;
};

constexpr std::array<bessel_function, 12> bessel_functions{{
    {function_id::j0, bessel_family::j, 0},
    {function_id::j1, bessel_family::j, 1},
    {function_id::jn, bessel_family::j, order_is_an_argument},
    {function_id::y0, bessel_family::y, 0},
    {function_id::y1, bessel_family::y, 1},
    {function_id::yn, bessel_family::y, order_is_an_argument},
    {function_id::i0, bessel_family::i, 0},
    {function_id::i1, bessel_family::i, 1},
    {function_id::in, bessel_family::i, order_is_an_argument},
    {function_id::k0, bessel_family::k, 0},
    {function_id::k1, bessel_family::k, 1},
    {function_id::kn, bessel_family::k, order_is_an_argument},
}};

struct order_threshold {
    int up_to_order;
    double least_argument;
};

// Must stay sorted by order for the binary search, and the last row must reach highest_order, or
// the search could run off the end.
constexpr std::array<order_threshold, 6> order_thresholds{
    {{3, 1e-100}, {6, 1e-50}, {10, 1e-20}, {25, 1e-10}, {50, 1e-4}, {highest_order, 0.1}}};

// True for an argument so near zero that J of this order counts as 0, and Y as out of range.
bool bessel_order_check(int order, double x) {
    // Order 0 is never caught here, since J0(0) is 1; order 1 is caught only at exactly 0.
    if (order <= 1)
        return order == 1 && x == 0;
    // Takes the first row that reaches the order: order 7 falls in the row for 10, so |x| below
    // 1e-20 counts as zero. The order must not exceed highest_order.
    return std::abs(x) <
           std::ranges::lower_bound(order_thresholds, order, {}, &order_threshold::up_to_order)->least_argument;
}

std::optional<math_error_type> refusal(bessel_family family, int order, double x) {
    switch (family) {
    case bessel_family::j: break;
    case bessel_family::y:
        // This also catches x == 0 for every order from 1 up, so the singularity below is reported
        // for order 0 alone.
        if (x < 0 || bessel_order_check(order, x))
            return math_error_type::domain;
        if (x == 0)
            return math_error_type::singularity;
        break;
    case bessel_family::i:
        // The higher orders take a number of steps that grows with |x|.
        if ((order > 1 ? std::abs(x) : x) > largest_i_argument)
            return math_error_type::overflow;
        break;
    case bessel_family::k:
        // K grows without bound as x falls to 0, so zero itself is an overflow and only negative
        // arguments are outside the domain.
        if (x <= 0)
            return x < 0 ? math_error_type::domain : math_error_type::overflow;
        break;
    }
    return std::nullopt;
}

// Expects arguments that refusal() has let through. J is never refused, so its near-zero case is
// settled here, with 0 as the value.
double bessel_value(bessel_family family, int order, double x) {
    switch (family) {
    case bessel_family::j: return bessel_order_check(order, x) ? 0 : jn(order, x);
    case bessel_family::y: return yn(order, x);
    case bessel_family::i: return kernels::bessel_in(order, x);
    default: return kernels::bessel_kn(order, x);
    }
}

// Gamma is the checked exponential of its logarithm: above 2^1021 it overflows, and below 2^-1019 it is 0. A real
// argument's value is found more closely otherwise, but keeps to that range.
void return_complex_gamma(complex_number z) {
    const kernels::complex logarithm = kernels::complex_log_gamma(to_complex(z));
    return_scalar(1, to_complex(complex_exp({logarithm.real(), logarithm.imag()})));
}

// The range is tested on the base-2 logarithm of the magnitude, as Gamma can be negative:
// Gamma(-0.5) is about -3.54, whose magnitude has the logarithm 1.83. The lambda hands back the
// value itself, so the sign is kept.
void return_real_gamma(double x) {
    const double value = kernels::real_gamma(x);
    return_scalar(1, within_checked_range(std::log2(std::abs(value)), [value] { return value; }));
}

} // namespace

void bessel_builtin(eqn_region* /*region*/, expr_node* /*node*/, function_id id) {
    // The result of the search is dereferenced unchecked, so each id sent here needs a row in the
    // table.
    const bessel_function& function = *std::ranges::find(bessel_functions, id, &bessel_function::id);
    const bool order_given = function.order == order_is_an_argument;
    // The order lies below the argument on the stack and is rounded, so 2.6 means order 3. It
    // stays a double until its range is known, because converting an out-of-range double to int is
    // undefined.
    const double order = order_given ? std::round(stack_entry(-2).re) : function.order;
    const double x = top_entry().re;
    if (order < 0 || order > highest_order)
        set_math_error(math_error_type::domain);
    else if (const std::optional<math_error_type> error = refusal(function.family, static_cast<int>(order), x))
        set_math_error(*error);
    else
        return_scalar(order_given ? 2 : 1, bessel_value(function.family, static_cast<int>(order), x));
}

void erf_builtin(eqn_region* /*region*/, expr_node* /*node*/) {
    return_scalar(1, kernels::erf_value(top_entry().re));
}

void cnorm_builtin(eqn_region* /*region*/, expr_node* /*node*/) {
    return_scalar(1, kernels::cnorm_value(top_entry().re));
}

void gamma_builtin(eqn_region* /*region*/, expr_node* /*node*/) {
    const complex_number z = top_entry().scalar();
    // Gamma has its poles at 0, -1, -2 and so on. -0.5 passes, since its floor is -1.
    if (z.im == 0 && z.re <= 0 && z.re == std::floor(z.re))
        set_math_error(math_error_type::overflow);
    else if (z.im == 0)
        return_real_gamma(z.re);
    else
        return_complex_gamma(z);
}

void factorial_op(eqn_region* /*region*/, expr_node* /*node*/) {
    // The value is rounded before the conversion to int, which would otherwise cut a number just
    // under 5 down to 4.
    const double x = top_entry().re;
    if (x < 0 || not_an_integer(x))
        set_math_error(math_error_type::domain);
    else if (std::round(x) > largest_factorial)
        set_math_error(math_error_type::overflow);
    else
        return_scalar(1, kernels::factorial(static_cast<int>(std::round(x))));
}

} // namespace solvane
