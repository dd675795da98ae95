// Round limits and tick values. Differences are taken of halves, so that no range of finite values overflows.
#include "plots/geometry/axis_scale.h"

#include "graphics/draw/draw_state.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace solvane {
namespace {

// Turns data limits and tick settings into round limits, steps and lists of ticks. The ends are
// counted in whole steps by steps_below and steps_above, and a multiple is got by multiplying its
// count by the step, so rounding errors do not add up from tick to tick. Positions come from
// axis_range, whose ends may stand in either order. Nothing is kept between calls.
constexpr double tick_spacing = 6.0 * grid_step_x;
constexpr int nice_intervals = 5;
constexpr int max_ticks = 1000;
constexpr int default_decimals = 3;
constexpr int max_decimals = 15;

// In steps: a value this near a multiple of the step is that multiple, but for rounding.
constexpr double step_tolerance = 1e-9;

// A point further than this many axis lengths away is only a direction.
constexpr double farthest_fraction = 1e9;

constexpr double largest = std::numeric_limits<double>::max();
constexpr double smallest_step = 1e-307;

double finite(double x) {
    return std::clamp(x, -largest, largest);
}

// The tolerance keeps an exact power of ten in its own decade when its logarithm comes out a hair
// low. Zero has no decade, so power_of_ten_below raises its input first.
double decade_of(double x) {
    return std::floor(std::log10(std::abs(x)) + step_tolerance);
}

double power_of_ten_below(double x) {
    return std::pow(10.0, decade_of(std::max(x, smallest_step)));
}

// 0.3 / 0.1 comes out just under 3 and would floor to 2; the tolerance makes it 3.
double steps_below(double x, double step) {
    return std::floor(x / step + step_tolerance);
}

double steps_above(double x, double step) {
    return std::ceil(x / step - step_tolerance);
}

// Zero, subnormal and non-finite values get -1 to 1. A value of 50 gives 45 to 55, with one step
// of 10 across it.
snapped_range range_round_point(double value) {
    if (!std::isnormal(value))
        return {-1, 1, 1};
    const double margin = std::abs(value) / 10;
    return {finite(value - margin), finite(value + margin), 2 * margin};
}

// Climbs from a power of ten through 2, 5 and 10 times it until the wanted spacing is reached, but
// stops early when no multiple of the next step lies above low and up to high. For 0 to 100 with
// 30 wanted it goes 10, 20, 50 and returns 50.
double linear_step(double low, double high, int pixels) {
    const double wanted = finite((high / 2 - low / 2) / std::max(pixels, 1) * (2 * tick_spacing));
    const double decade = power_of_ten_below(wanted);
    double step = decade;
    for (const double factor : {2.0, 5.0, 10.0}) {
        const double larger = factor * decade;
        const bool crossed = std::floor(high / larger) != std::floor(low / larger);
        if (step >= wanted * (1 - step_tolerance) || !crossed)
            break;
        step = larger;
    }
    return step;
}

// In exponential form the decimals follow the first digit, so large values need more of them than the step does.
int precision_for(const axis_range& range, double step) {
    if (!std::isnormal(step))
        return default_decimals;
    const int decimals = tick_label_decimals(step);
    // A step such as 2.5 gets the default decimals, and its multiples need one digit more than its
    // leading digit suggests.
    const int extra = decimals == default_decimals ? 1 : 0;
    const double magnitude = std::max({std::abs(range.lower), std::abs(range.upper), 1.0});
    const int digits = static_cast<int>(decade_of(magnitude) - decade_of(step)) + extra;
    return std::min(std::max(decimals, digits), max_decimals);
}

} // namespace

// The half span keeps its sign, so reversed ends work: from 10 to 0, the coordinate 8 lies at 0.2.
double axis_range::fraction(double coordinate) const {
    const double half_span = upper / 2 - lower / 2;
    if (half_span == 0)
        return 0;
    return std::clamp((coordinate / 2 - lower / 2) / half_span, -farthest_fraction, farthest_fraction);
}

// Zero and negative values have no logarithm; they are taken as the least positive double, so the
// result stays finite.
double axis_range::fraction_of_value(double value) const {
    return fraction(log ? std::log10(std::max(value, std::numeric_limits<double>::denorm_min())) : value);
}

double axis_range::value_at(double fraction) const {
    const double coordinate = std::lerp(lower, upper, fraction);
    return finite(log ? std::pow(10.0, coordinate) : coordinate);
}

bool axis_range::holds(double value) const {
    return std::abs(fraction_of_value(value) - 0.5) <= 0.5 + step_tolerance;
}

snapped_range auto_axis_range(double a, double b, int pixels, bool log) {
    if (a == b)
        return range_round_point(a);
    const double low = std::min(a, b);
    const double high = std::max(a, b);
    const double step = log ? 1 : linear_step(low, high, pixels);
    double lower = finite(steps_below(low, step) * step);
    double upper = finite(steps_above(high, step) * step);
    // Both ends can snap to the same multiple: exponents 2 and 2 + 1e-10 both give 2. Plain floor
    // and ceil then widen them to 2 and 3.
    if (lower >= upper) {
        lower = log ? std::floor(low) : low;
        upper = log ? std::ceil(high) : high;
    }
    const double whole_step = log ? upper - lower : step;
    return a < b ? snapped_range{lower, upper, whole_step} : snapped_range{upper, lower, -whole_step};
}

// For 25 the nearest is 20, while the least not below it is 50. Zero or negative x still gives a
// tiny positive step, so callers can divide by it.
double axis_nice_step(double x, bool nearest) {
    const double decade = power_of_ten_below(finite(x));
    const double mantissa = x / decade;
    double nice = 10;
    if (nearest) {
        nice = mantissa < 1.5 ? 1 : mantissa < 3 ? 2 : mantissa < 7 ? 5 : 10;
    } else {
        const double needed = mantissa - step_tolerance;
        nice = needed <= 1 ? 1 : needed <= 2 ? 2 : needed <= 5 ? 5 : 10;
    }
    return finite(nice * decade);
}

double axis_scale::grid_value(int index) const {
    return finite((std::round(lower / step) + index) * step) + 0.0;
}

// For 0 to 87 and 5 intervals the span rounds up to 100, a quarter of it is 25, and the nearest
// nice step is 20; the scale runs from 0 to 100 with a count of 6. Fewer than 2 intervals are
// replaced, as the division by intervals - 1 needs.
axis_scale axis_scale_compute(double minimum, double maximum, int intervals) {
    if (minimum == maximum)
        maximum = std::isnormal(minimum) ? finite(minimum + 1e-8 * std::abs(minimum)) : 1;
    if (intervals < 2)
        intervals = nice_intervals;
    const double span = axis_nice_step(finite(maximum - minimum), false);
    const double step = axis_nice_step(span / (intervals - 1), true);
    const double first = steps_below(minimum, step);
    const double last = std::max(steps_above(maximum, step), first + 1);
    // Clamped while still a double, since the conversion to int is undefined for values out of
    // range.
    const int count = static_cast<int>(std::clamp(last - first + 1, 2.0, double{max_ticks}));
    return {finite(first * step), finite(last * step), step, count};
}

// 0.05 needs 2 decimals and 200 none; a step like 2.5, or one of at most 1e-12, gets the default.
int tick_label_decimals(double step) {
    constexpr double finest_step = 1e-12;
    const double size = std::abs(step);
    if (size <= finest_step)
        return default_decimals;
    const double mantissa = size / power_of_ten_below(size);
    const auto is = [mantissa](double nice) { return std::abs(mantissa - nice) < 10 * step_tolerance; };
    if (!is(1) && !is(2) && !is(5))
        return default_decimals;
    return std::max(0, -static_cast<int>(decade_of(size)));
}

axis_ticks ticks_by_step(const axis_range& range, double step) {
    step = std::abs(step);
    axis_ticks ticks;
    ticks.precision = precision_for(range, step);
    const double first = steps_above(std::min(range.lower, range.upper), step);
    const double last = steps_below(std::max(range.lower, range.upper), step);
    // Written as a negation so that NaN, as from a zero step, also takes this way out, which
    // yields just the two ends.
    if (!(last - first < max_ticks))
        return ticks_by_intervals(range, 1);
    for (int i = 0; i <= last - first; ++i) {
        const double value = finite((first + i) * step) + 0.0;
        // The tolerance admits multiples that lie a hair outside the range, so their fractions are
        // pulled back onto the axis.
        ticks.main.push_back({std::clamp(range.fraction(value), 0.0, 1.0), value});
    }
    if (range.lower > range.upper)
        std::ranges::reverse(ticks.main);
    return ticks;
}

axis_ticks ticks_by_intervals(const axis_range& range, int intervals) {
    intervals = std::max(intervals, 1);
    const double step = finite((range.upper / 2 - range.lower / 2) / intervals * 2);
    axis_ticks ticks;
    ticks.precision = precision_for(range, step);
    for (int i = 0; i <= intervals; ++i) {
        const double fraction = static_cast<double>(i) / intervals;
        const double value = range.value_at(fraction);
        // Interpolation can leave a tiny remainder where zero is meant; it is judged against the
        // step, not by a fixed size.
        ticks.main.push_back({fraction, std::abs(value) < step_tolerance * std::abs(step) ? 0 : value});
    }
    return ticks;
}

axis_ticks nice_ticks(const axis_range& range) {
    const auto [low, high] = std::minmax(range.lower, range.upper);
    // Only the step is taken from the scale; the ends of the range stay as they are.
    return ticks_by_step(range, axis_scale_compute(low, high, nice_intervals).step);
}

axis_ticks ticks_by_decade(const axis_range& range) {
    axis_ticks ticks;
    const int first = static_cast<int>(std::lround(std::min(range.lower, range.upper)));
    const int last = static_cast<int>(std::lround(std::max(range.lower, range.upper)));
    for (int decade = first; decade <= last; ++decade) {
        ticks.main.push_back({range.fraction(decade), finite(std::pow(10.0, decade))});
        // The last decade gets no subdivisions, as they would lie past the end: exponents 0 to 2
        // give ticks at 1, 10 and 100, and 16 subdivisions.
        for (int digit = 2; digit <= 9 && decade < last; ++digit)
            ticks.subdivisions.push_back(range.fraction(decade + std::log10(digit)));
    }
    if (range.lower > range.upper)
        std::ranges::reverse(ticks.main);
    return ticks;
}

} // namespace solvane
