// Chooses round limits and tick values for axes and contour levels.
#pragma once

#include <vector>

namespace solvane {

// The values at the two ends of an axis, in either order. A logarithmic axis keeps their exponents.
struct axis_range {
    double lower = 0;
    double upper = 1;
    bool log = false;

    // Where a coordinate (a value, or its exponent) lies: 0 at the lower end, 1 at the upper, and always finite.
    [[nodiscard]] double fraction(double coordinate) const;
    [[nodiscard]] double fraction_of_value(double value) const;
    [[nodiscard]] double value_at(double fraction) const;

    // Whether the value lies between the ends, or misses them only by rounding.
    [[nodiscard]] bool holds(double value) const;
};

struct snapped_range {
    double lower = 0;
    double upper = 0;
    double step = 0; // negative when the axis runs from larger to smaller values
};

// Widens a to b to whole steps, a step being about six grid steps of the `pixels` that the axis is long.
// On a logarithmic axis a and b are exponents and are widened to whole decades.
[[nodiscard]] snapped_range auto_axis_range(double a, double b, int pixels, bool log);

// 1, 2 or 5 times a power of ten: the nearest to x, or else the least that is not below it.
[[nodiscard]] double axis_nice_step(double x, bool nearest);

struct axis_scale {
    double lower = 0; // multiples of the step, at or beyond the data
    double upper = 0;
    double step = 0;
    int grid_count = 0; // of the multiples from lower to upper

    // Multiple number `index` from the lower end.
    [[nodiscard]] double grid_value(int index) const;
};

[[nodiscard]] axis_scale axis_scale_compute(double minimum, double maximum, int intervals);

// The decimals that the numbers of an axis with this step need.
[[nodiscard]] int tick_label_decimals(double step);

struct axis_tick {
    double fraction = 0;
    double value = 0;
};

struct axis_ticks {
    std::vector<axis_tick> main;
    std::vector<double> subdivisions; // fractions; only a logarithmic axis has any
    int precision = 3;                // enough to tell the numbers apart, in plain or in exponential form
};

// The multiples of the step within the range.
[[nodiscard]] axis_ticks ticks_by_step(const axis_range& range, double step);
[[nodiscard]] axis_ticks ticks_by_intervals(const axis_range& range, int intervals);
// Round values about five intervals apart.
[[nodiscard]] axis_ticks nice_ticks(const axis_range& range);
[[nodiscard]] axis_ticks ticks_by_decade(const axis_range& range);

} // namespace solvane
