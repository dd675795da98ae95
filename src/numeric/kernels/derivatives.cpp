// Derivatives by Ridders' method: differences over a shrinking step are extrapolated in a table, and the entry that
// agrees best with its neighbours is the answer.

#include "numeric/kernels/calculus.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace solvane::kernels {
namespace {

constexpr double relative_first_step = 0.229415733870562;
constexpr double first_step_at_zero = 0.027172649945531;
constexpr double as_good_as_zero = 1e-15;
constexpr double step_reduction = 1.4;
constexpr int most_columns = 30;
constexpr int first_order_columns = 10;
constexpr double retry_tolerance = 1e-5;
constexpr int retry_decades = 8;
constexpr double rounding_unit = 2.2e-16;

struct difference {
    complex quotient;
    double noise; // how much of the quotient may be rounding error
};

// The difference quotient over order + 1 points from x - h to x + h.
std::optional<difference> central_difference(const sampled_function& f, complex x, int order, double h) {
    const double spacing = 2 * h / order;
    double weight = order % 2 == 0 ? 1 : -1;
    complex sum;
    double magnitudes = 0;
    for (int point = 0; point <= order; ++point) {
        const std::optional<complex> value = f(x + point * spacing - h);
        if (!value)
            return std::nullopt;
        sum += weight * *value;
        magnitudes += std::abs(weight * *value);
        weight = -weight * (order - point) / (point + 1);
    }
    const double divisor = std::pow(spacing, order);
    return difference{sum / divisor, rounding_unit * magnitudes / divisor};
}

struct attempt {
    double first_step;
    double tolerance;
};

estimate extrapolate(const sampled_function& f, complex x, int order, attempt plan) {
    std::array<complex, most_columns> entries;
    complex answer;
    double least_error = HUGE_VAL;
    double h = plan.first_step;
    for (int column = 0; column < (order == 1 ? first_order_columns : most_columns); ++column, h /= step_reduction) {
        const std::optional<difference> newest = central_difference(f, x, order, h);
        if (!newest)
            return {outcome::stopped};
        complex coarser = std::exchange(entries[0], newest->quotient);
        double gain = 1;
        for (int row = 1; row <= column; ++row) {
            gain *= step_reduction * step_reduction;
            const complex finer = entries[row - 1];
            const complex entry = (finer * gain - coarser) / (gain - 1);
            // Entries that are all rounding error can agree perfectly, so the noise is the least error there is.
            const double error = std::max({std::abs(entry - finer), std::abs(entry - coarser), newest->noise});
            if (error <= least_error) {
                least_error = error;
                answer = entry;
            }
            coarser = std::exchange(entries[row], entry);
        }
    }
    const bool accepted = least_error < plan.tolerance * std::max(std::abs(answer), 1.0);
    return {accepted ? outcome::done : outcome::not_converging, answer};
}

double tolerance_of_order(int order) {
    if (order == 1)
        return 1e-8;
    return order == highest_derivative_order ? 1e-4 : 1e-5;
}

} // namespace

estimate derivative_extrapolate(const sampled_function& f, complex x, int order) {
    if (order == 0) {
        const std::optional<complex> value = f(x);
        return {value ? outcome::done : outcome::stopped, value.value_or(0)};
    }
    const double size = std::abs(x);
    const double tolerance = tolerance_of_order(order);
    const double first_step = size >= as_good_as_zero ? size * relative_first_step : first_step_at_zero;
    estimate result = extrapolate(f, x, order, {first_step, tolerance});

    // A function that varies quickly needs a much smaller step.
    if (result.status == outcome::not_converging) {
        const double decade = size == 0 ? 0 : std::floor(std::log10(size));
        result = extrapolate(f, x, order, {std::pow(10, decade - retry_decades), retry_tolerance});
    }
    // Near zero, a step in proportion to x may have been too small to rise above the noise.
    if (result.status == outcome::not_converging && size < 1)
        result = extrapolate(f, x, order, {relative_first_step, std::max(tolerance, retry_tolerance)});
    return result;
}

} // namespace solvane::kernels
