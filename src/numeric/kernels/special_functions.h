// Modified Bessel functions, the error function, Gamma and the factorial. Callers check the domains.

#pragma once

#include "numeric/kernels/matrix.h"

namespace solvane::kernels {

// For an order of 0 or more; above order 1, for |x| up to 700.
[[nodiscard]] double bessel_in(int order, double x);

// For an order of 0 or more, and x above 0.
[[nodiscard]] double bessel_kn(int order, double x);

[[nodiscard]] double erf_value(double x);
[[nodiscard]] double cnorm_value(double x);

// A logarithm of Gamma(z), anywhere but at 0 and the negative integers; its imaginary part may be that of any branch.
[[nodiscard]] complex complex_log_gamma(complex z);

// Anywhere but at 0 and the negative integers; at a whole number the factorial. Infinite above 171.62.
[[nodiscard]] double real_gamma(double x);

// n! to the nearest double, for n from 0 to 170.
[[nodiscard]] double factorial(int n);

} // namespace solvane::kernels
