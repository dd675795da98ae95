// Romberg integration: ever finer sums, extrapolated to a step of zero.

#include "numeric/kernels/calculus.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace solvane::kernels {
namespace {

constexpr int closed_level_limit = 14;
constexpr int closed_first_trusted_level = 5;
constexpr int open_level_limit = 7;
constexpr int open_first_trusted_level = 2;
constexpr double largest_estimate = 1e307;

// The last row of the extrapolation table.
class romberg_table {
public:
    // Each refinement divides the leading error term by `error_ratio`.
    romberg_table(complex first_sum, double error_ratio) : error_ratio_(error_ratio) { row_[0] = first_sum; }

    void add(complex sum) {
        previous_best_ = best();
        ++level_;
        complex above = std::exchange(row_[0], sum);
        double power = 1;
        for (int column = 1; column <= level_; ++column) {
            power *= error_ratio_;
            above = std::exchange(row_[column], row_[column - 1] + (row_[column - 1] - above) / (power - 1));
        }
    }

    [[nodiscard]] complex best() const { return row_[level_]; }

    // `scale` turns the table's numbers into those of the integral.
    [[nodiscard]] bool has_settled(double tolerance, double scale = 1) const {
        return scale * std::abs(best() - previous_best_) <= tolerance * std::max(scale * std::abs(previous_best_), 1.0);
    }

private:
    std::array<complex, closed_level_limit + 1> row_;
    complex previous_best_;
    double error_ratio_;
    int level_ = 0;
};

// The function at the place t of (0, 1), through a cubic that crowds the points towards the ends, and times the
// cubic's slope, which vanishes there.
std::optional<complex> integral_substitution(const sampled_function& f, double lower, double upper, double t) {
    const double d = 2 * t - 1;
    const std::optional<complex> value = f(lower + (upper - lower) * (0.75 * d + 0.5 - 0.25 * d * d * d));
    return value ? std::optional(*value * (1 - d * d)) : std::nullopt;
}

} // namespace

estimate integrate_closed(const sampled_function& f, sample lower, sample upper, double tolerance) {
    const double start = lower.x.real();
    const double width = upper.x.real() - start;
    complex trapezoids = (lower.f + upper.f) * width / 2.0;
    romberg_table table(trapezoids, 4);
    int agreements = 0;
    for (int level = 1, strips = 1; level <= closed_level_limit; ++level, strips *= 2) {
        // Two agreements in a row are needed, which the last level alone cannot give.
        if (level == closed_level_limit && agreements == 0)
            break;
        const double step = width / strips;
        complex midpoints;
        for (int strip = 0; strip < strips; ++strip) {
            const std::optional<complex> value = f(start + step / 2 + strip * step);
            if (!value)
                return {outcome::stopped};
            midpoints += *value;
        }
        trapezoids = (trapezoids + step * midpoints) / 2.0;
        table.add(trapezoids);
        agreements = table.has_settled(tolerance) ? agreements + 1 : 0;
        if (level >= closed_first_trusted_level && agreements >= 2)
            return {outcome::done, table.best()};
    }
    return {outcome::not_converging};
}

estimate integrate_open(const sampled_function& f, double lower, double upper, double tolerance) {
    const double scale = 1.5 * (upper - lower);
    const std::optional<complex> centre = integral_substitution(f, lower, upper, 0.5);
    if (!centre)
        return {outcome::stopped};
    complex midpoints = *centre;
    romberg_table table(midpoints, 9);
    for (int level = 1, strips = 1; level <= open_level_limit; ++level, strips *= 3) {
        // Cutting each strip in three keeps its midpoint, and adds one on either side.
        const double step = 1.0 / (3 * strips);
        complex added;
        for (int strip = 0; strip < strips; ++strip) {
            for (const double offset : {0.5, 2.5}) {
                const std::optional<complex> value =
                    integral_substitution(f, lower, upper, (offset + 3 * strip) * step);
                if (!value)
                    return {outcome::stopped};
                added += *value;
            }
        }
        midpoints = (midpoints + added / static_cast<double>(strips)) / 3.0;
        table.add(midpoints);
        if (level >= open_first_trusted_level && table.has_settled(tolerance, std::max(1.0, std::abs(scale))))
            return {outcome::done, table.best() * scale};
        if (std::abs(table.best()) > largest_estimate)
            break;
    }
    return {outcome::not_converging};
}

} // namespace solvane::kernels
