// Interpolation; a spline's second derivatives come from one tridiagonal system over the interior knots.

#include "numeric/kernels/interpolation.h"

#include <algorithm>

namespace solvane::kernels {
namespace {

struct tridiagonal_row {
    double below = 0;
    double diagonal = 0;
    double above = 0;
};

// The widths of the outermost interval at one end and of the one next to it.
struct end_widths {
    double outer;
    double inner;
};

// Folds "the second derivative goes on in a straight line" into the row next to an end.
void apply_cubic_end(double& diagonal, double& inward, end_widths width) {
    diagonal = (width.outer + width.inner) * (width.outer + 2 * width.inner) / width.inner;
    inward = (width.inner * width.inner - width.outer * width.outer) / width.inner;
}

double cubic_end_value(double next, double after_next, end_widths width) {
    return ((width.outer + width.inner) * next - width.outer * after_next) / width.inner;
}

// Solves for the interior places, in place in `values`.
void solve_interior(std::vector<tridiagonal_row>& rows, std::vector<double>& values) {
    const std::size_t last = values.size() - 2;
    for (std::size_t i = 2; i <= last; ++i) {
        const double multiplier = rows[i].below / rows[i - 1].diagonal;
        rows[i].diagonal -= multiplier * rows[i - 1].above;
        values[i] -= multiplier * values[i - 1];
    }
    for (std::size_t i = last; i >= 1; --i)
        values[i] = (values[i] - rows[i].above * values[i + 1]) / rows[i].diagonal;
}

} // namespace

bool is_strictly_increasing(std::span<const double> x) {
    return std::ranges::adjacent_find(x, std::ranges::greater_equal()) == x.end();
}

std::size_t spline_find_interval(std::span<const double> x, double at) {
    const std::span<const double> interior = x.subspan(1, x.size() - 2);
    return std::ranges::upper_bound(interior, at) - interior.begin();
}

double interpolate_linearly(std::span<const double> x, std::span<const double> y, double at) {
    const std::size_t k = spline_find_interval(x, at);
    return y[k] + (at - x[k]) * ((y[k + 1] - y[k]) / (x[k + 1] - x[k]));
}

std::vector<double> spline_second_derivatives(std::span<const double> x, std::span<const double> y, spline_ends ends) {
    const std::size_t last = x.size() - 1;
    const auto width = [&](std::size_t i) { return x[i + 1] - x[i]; };
    const auto six_slopes = [&](std::size_t i) { return 6 * (y[i + 1] - y[i]) / width(i); };

    std::vector<tridiagonal_row> rows(x.size());
    std::vector<double> values(x.size());
    for (std::size_t i = 1; i < last; ++i) {
        rows[i] = {width(i - 1), 2 * (width(i - 1) + width(i)), width(i)};
        values[i] = six_slopes(i) - six_slopes(i - 1);
    }

    const end_widths start{width(0), width(1)};
    const end_widths finish{width(last - 1), width(last - 2)};
    if (ends == spline_ends::parabolic) {
        rows[1].diagonal += start.outer;
        rows[last - 1].diagonal += finish.outer;
    } else if (ends == spline_ends::cubic) {
        // With three knots both ends share one row, and the start's must stand: its end value is formed first.
        apply_cubic_end(rows[last - 1].diagonal, rows[last - 1].below, finish);
        apply_cubic_end(rows[1].diagonal, rows[1].above, start);
    }

    solve_interior(rows, values);

    if (ends == spline_ends::parabolic) {
        values[0] = values[1];
        values[last] = values[last - 1];
    } else if (ends == spline_ends::cubic) {
        values[0] = cubic_end_value(values[1], values[2], start);
        values[last] = cubic_end_value(values[last - 1], values[last - 2], finish);
    }
    return values;
}

double spline_evaluate(std::span<const double> second_derivatives, std::span<const double> x, std::span<const double> y,
                       double at) {
    const std::size_t k = spline_find_interval(x, at);
    const double left = second_derivatives[k];
    const double right = second_derivatives[k + 1];
    const double h = x[k + 1] - x[k];
    const double t = at - x[k];
    const double linear = (y[k + 1] - y[k]) / h - (2 * h * left + h * right) / 6;
    const double cubic = (right - left) / (6 * h);
    return t * (t * (cubic * t + left / 2) + linear) + y[k];
}

} // namespace solvane::kernels
