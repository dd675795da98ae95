// Integrals, derivatives and roots of a function that can only be sampled.

#pragma once

#include "numeric/kernels/matrix.h"

#include <optional>

namespace solvane::kernels {

// Nothing where the function fails or the user interrupts; the routine then ends as `stopped`.
using sampled_function = std::function<std::optional<complex>(complex)>;

struct estimate {
    outcome status = outcome::done;
    complex value;
};

struct sample {
    complex x;
    complex f;
};

// Romberg's method over a real interval whose ends have been sampled. The tolerance is relative for an integral
// above 1, else absolute.
[[nodiscard]] estimate integrate_closed(const sampled_function& f, sample lower, sample upper, double tolerance);

// The same for a function that is singular at an end: the ends are never sampled.
[[nodiscard]] estimate integrate_open(const sampled_function& f, double lower, double upper, double tolerance);

inline constexpr int highest_derivative_order = 5;

// Central differences along the real axis, extrapolated to a step of zero. The order is 0 to 5.
[[nodiscard]] estimate derivative_extrapolate(const sampled_function& f, complex x, int order);

// The secant method from two starting points, until |f| is below the tolerance.
[[nodiscard]] estimate secant_root(const sampled_function& f, sample older, complex second_point, double tolerance);

} // namespace solvane::kernels
