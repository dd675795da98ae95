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

// Anywhere but at 0 and the negative integers.
[[nodiscard]] complex complex_gamma(complex z);

[[nodiscard]] double factorial(int n);

} // namespace solvane::kernels
