// Settles the limits of the axes of X-Y and polar plots.
#include "plots/geometry/plot_limits.h"

#include "plots/plot_data.h"
#include "plots/plot_format.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace solvane {
namespace {

constexpr int radial_intervals = 5;
constexpr int angular_intervals = 12;
constexpr double full_turn_degrees = 360;

// Data that differ by no more than rounding count as constant, and get a range round their value.
axis_range data_range(const plot_axis_data& data) {
    const double magnitude = std::max(std::abs(data.minimum), std::abs(data.maximum));
    if (data.maximum / 2 - data.minimum / 2 > magnitude * (std::numeric_limits<float>::epsilon() / 4))
        return {data.minimum, data.maximum};
    if (magnitude < 1e-300)
        return {-1, 1};
    const double margin = magnitude / 1000;
    constexpr double largest = std::numeric_limits<double>::max();
    return {std::max(data.minimum - margin, -largest), std::min(data.maximum + margin, largest)};
}

axis_range chosen_limits(const plot_axis_data& data, const axis_range& automatic) {
    return {data.lower_automatic ? automatic.lower : data.lower, data.upper_automatic ? automatic.upper : data.upper};
}

std::optional<scaled_axis> log_axis(const plot_axis_data& data, const axis_range& limits) {
    if (data.minimum <= 0 || limits.lower <= 0 || limits.upper <= 0)
        return std::nullopt;
    const double lower = std::log10(limits.lower);
    const double upper = std::log10(limits.upper);
    axis_range range{std::floor(lower), std::floor(lower) + 1, true};
    if (lower != upper) {
        const snapped_range decades = auto_axis_range(lower, upper, 0, true);
        range = {decades.lower, decades.upper, true};
    }
    return scaled_axis{range, ticks_by_decade(range)};
}

// One number alone gives no scale. That can be all there is between typed limits, and the step is then made finer.
axis_ticks readable_ticks(const axis_range& range, double step) {
    axis_ticks ticks = ticks_by_step(range, step);
    for (int attempt = 0; attempt < 3 && ticks.main.size() < 2; ++attempt) {
        step = axis_nice_step(std::abs(step) / 2, true);
        ticks = ticks_by_step(range, step);
    }
    return ticks;
}

// A round radius beyond this one, so that the outermost point never lies on the frame.
double outer_radius(double radius) {
    const double snapped = axis_scale_compute(0, radius, radial_intervals).upper;
    if (snapped > radius * (1 + 1e-9))
        return snapped;
    return axis_scale_compute(0, std::min(radius * 1.0001, std::numeric_limits<double>::max()), radial_intervals).upper;
}

} // namespace

std::optional<scaled_axis> scale_xy_axis(const plot_axis_data& data, const axis_format& format, int pixels) {
    axis_range range = chosen_limits(data, data_range(data));
    if (format.log_scale)
        return range.lower != range.upper ? log_axis(data, range) : std::nullopt;

    // A typed limit may be the very extreme of the data; the automatic one then moves away from it.
    const snapped_range snapped = auto_axis_range(range.lower, range.upper, pixels, false);
    if (format.autoscale)
        range = chosen_limits(data, {snapped.lower, snapped.upper});
    if (range.lower == range.upper)
        return std::nullopt;
    if (format.grid_intervals > 0)
        return scaled_axis{range, ticks_by_intervals(range, format.grid_intervals)};
    return scaled_axis{range, readable_ticks(range, snapped.step)};
}

std::optional<scaled_axis> scale_radial_axis(const plot_axis_data& data, const axis_format& format) {
    const double reach = data.maximum > 0 ? data.maximum : 1;
    axis_range range = chosen_limits(data, {format.log_scale ? data.minimum : 0, reach});
    if (range.upper < range.lower)
        return std::nullopt;
    if (format.log_scale)
        return log_axis(data, range);

    range.upper = outer_radius(range.upper > 0 ? range.upper : 1);
    if (format.grid_intervals > 0)
        return scaled_axis{range, ticks_by_intervals(range, format.grid_intervals)};
    return scaled_axis{range, nice_ticks(range)};
}

scaled_axis scale_angular_axis(const axis_format& format) {
    const axis_range range{0, full_turn_degrees};
    axis_ticks ticks = ticks_by_intervals(range, format.grid_intervals > 0 ? format.grid_intervals : angular_intervals);
    ticks.main.pop_back(); // a full turn is where it began
    ticks.precision = 1;
    return {range, ticks};
}

} // namespace solvane
