// Straight-line and cubic-spline interpolation. The knots x are strictly increasing, and y is as long as x.

#pragma once

#include <span>
#include <vector>

namespace solvane::kernels {

// How the curve goes on at its ends.
enum class spline_ends { linear, parabolic, cubic };

[[nodiscard]] bool is_strictly_increasing(std::span<const double> x);

// The index of the interval that holds `at`; beyond the knots, that of the interval at that end. Two knots at least.
[[nodiscard]] std::size_t spline_find_interval(std::span<const double> x, double at);

[[nodiscard]] double interpolate_linearly(std::span<const double> x, std::span<const double> y, double at);

// The spline's second derivative at each of three or more knots.
[[nodiscard]] std::vector<double> spline_second_derivatives(std::span<const double> x, std::span<const double> y,
                                                            spline_ends ends);

[[nodiscard]] double spline_evaluate(std::span<const double> second_derivatives, std::span<const double> x,
                                     std::span<const double> y, double at);

} // namespace solvane::kernels
