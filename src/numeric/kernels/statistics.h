// Sums, moments, regression, counting and ordering of data.

#pragma once

#include "numeric/kernels/matrix.h"

#include <optional>

namespace solvane::kernels {

// Nothing once either part of the running sum passes 1e150, beyond which its square could not be formed.
[[nodiscard]] std::optional<complex> sum_with_limit(std::span<const complex> data);

// Of the population: it divides by the number of elements.
[[nodiscard]] double variance(std::span<const complex> data);

// Sums over the deviations from the means.
struct regression_moments {
    complex x_mean;
    complex y_mean;
    double x_squares = 0;
    double y_squares = 0;
    complex products; // of the conjugate of x with y
};

[[nodiscard]] regression_moments regression_sums(std::span<const complex> x, std::span<const complex> y);

// For each pair of neighbouring limits, how many of the data lie from the lower one to just below the upper.
[[nodiscard]] std::vector<double> histogram(std::span<const double> limits, std::span<const double> data);

// The indices of the keys, smallest key first; equal keys keep their order.
[[nodiscard]] std::vector<int> sorted_order(std::span<const double> keys);

} // namespace solvane::kernels
