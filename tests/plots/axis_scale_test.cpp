// Limits and ticks of axes.
#include "plots/geometry/axis_scale.h"
#include "plots/geometry/plot_limits.h"
#include "plots/geometry/plot_point.h"
#include "plots/plot_data.h"
#include "plots/plot_format.h"
#include "plots/plot_tracking.h"

#include <gmock/gmock.h>

#include <cmath>

namespace solvane {
namespace {

using testing::DoubleEq;
using testing::ElementsAre;
using testing::Pointwise;

// Gives data ranges, typed limits and formats to the scaling functions and checks the resulting
// range, tick values and number of decimals, then checks how paths are clipped to a box or circle.
// The helpers build the input: data_between leaves the limits at their defaults, and with_limits
// types in both. A scale that cannot be made comes back empty, so tests of good input unwrap the
// result and tests of bad input expect it to be false.
std::vector<double> values_of(const axis_ticks& ticks) {
    std::vector<double> values;
    for (const axis_tick& tick : ticks.main)
        values.push_back(tick.value);
    return values;
}

plot_axis_data data_between(double minimum, double maximum) {
    return {.minimum = minimum, .maximum = maximum};
}

plot_axis_data with_limits(plot_axis_data data, double lower, double upper) {
    data.lower = lower;
    data.upper = upper;
    // Both flags go off together so that the two limits count as typed; a test that wants just one
    // typed limit turns the other flag on again.
    data.lower_automatic = data.upper_automatic = false;
    return data;
}

TEST(xy_axis, ticks_follow_the_data_and_the_format) {
    // Data up to 7.3 is widened to 8 with autoscale, but without it the last tick is 6. Data
    // without width gets 1 on either side of 0. Typed limits may run downwards, and on a
    // logarithmic axis they are widened to whole decades, so 300 down to 2 becomes 1000 down to 1.
    const struct {
        plot_axis_data data;
        axis_format format;
        std::vector<double> ticks;
    } cases[] = {
        {data_between(0, 7.3), {}, {0, 2, 4, 6, 8}},
        {data_between(0, 7.3), {.autoscale = false}, {0, 2, 4, 6}},
        {data_between(0.3, 0.7), {}, {0.3, 0.4, 0.5, 0.6, 0.7}},
        {data_between(0, 0), {}, {-1, -0.5, 0, 0.5, 1}},
        {data_between(0, 7.3), {.grid_intervals = 2}, {0, 4, 8}},
        {data_between(0.5, 50), {.log_scale = true}, {0.1, 1, 10, 100}},
        {with_limits(data_between(0, 100), 7, -1), {}, {6, 4, 2, 0}},
        {with_limits(data_between(1, 2), 300, 2), {.log_scale = true}, {1000, 100, 10, 1}},
    };
    // Ticks such as 0.3 to 0.7 have no exact binary form, so they are compared to within a few
    // units in the last place.
    for (const auto& [data, format, ticks] : cases)
        EXPECT_THAT(values_of(scale_xy_axis(data, format, 300).value().ticks), Pointwise(DoubleEq(), ticks));
}

TEST(xy_axis, has_two_numbers_at_least_between_typed_limits) {
    // At 120 pixels the step is 2, and -3 is no multiple of it, so the numbers start at -2, inside
    // the limit.
    EXPECT_THAT(values_of(scale_xy_axis(with_limits(data_between(0, 1), -3, 4), {}, 120)->ticks),
                ElementsAre(-2, 0, 2, 4));
}

TEST(xy_axis, has_a_width_when_one_typed_limit_meets_the_automatic_one) {
    for (const auto& [limit, upper] : {std::pair{0.0, 1.0}, {10.0, 11.0}, {-10.0, -9.0}}) {
        // The typed lower limit equals the data's maximum, which would leave no width; the upper
        // end then becomes the limit plus 1. The 0 passed as upper limit has no effect once that
        // end is automatic: from -10 the axis ends at -9.
        plot_axis_data data = with_limits(data_between(-20, limit), limit, 0);
        data.upper_automatic = true;
        EXPECT_EQ(scale_xy_axis(data, {}, 300).value().range.upper, upper);
    }
}

TEST(xy_axis, cannot_be_scaled_without_width_or_logarithms) {
    EXPECT_FALSE(scale_xy_axis(with_limits(data_between(0, 1), 2, 2), {}, 300));
    // The typed limits 1 and 10 are good, but the data begins at 0, which has no logarithm, and
    // that alone is enough to refuse.
    EXPECT_FALSE(scale_xy_axis(with_limits(data_between(0, 1), 1, 10), {.log_scale = true}, 300));
    EXPECT_FALSE(scale_xy_axis(with_limits(data_between(1, 2), -1, 10), {.log_scale = true}, 300));
}

TEST(xy_axis, holds_data_of_any_magnitude) {
    // The hard cases for doubles: -1.7e308 to 1.7e308 is wider than the largest double, so a plain
    // subtraction gives infinity; 1e-320 is subnormal; and 1 and 1 + 1e-15 are only a few
    // representable values apart.
    const std::pair<double, double> ranges[] = {{-5, -5},         {-1e307, 1e307}, {1e307, 1e307}, {-1.7e308, 1.7e308},
                                                {1e-320, 2e-320}, {1, 1 + 1e-15},  {1e6, 1e6 + 1}};
    for (const auto& [minimum, maximum] : ranges) {
        for (const int pixels : {8, 300, 24000}) {
            const scaled_axis axis = scale_xy_axis(data_between(minimum, maximum), {}, pixels).value();
            EXPECT_LT(axis.range.lower, axis.range.upper) << minimum;
            EXPECT_TRUE(axis.range.holds(minimum) && axis.range.holds(maximum)) << minimum;
            EXPECT_TRUE(std::isfinite(axis.range.lower) && std::isfinite(axis.range.upper)) << minimum;
            EXPECT_FALSE(axis.ticks.main.empty()) << minimum;
        }
    }
}

TEST(tick_numbers, have_enough_digits_to_differ) {
    EXPECT_EQ(tick_label_decimals(0.25), 3);
    EXPECT_EQ(tick_label_decimals(0.5), 1);
    EXPECT_EQ(tick_label_decimals(20), 0);
    // 25000 is shown as 2.5 times a power of ten, although the step is whole.
    EXPECT_GE(ticks_by_step({0, 30000}, 5000).precision, 1);
    // The step is about 0.0000333, so four decimals would show the second tick as 1.0000, the same
    // as the first.
    EXPECT_GE(ticks_by_intervals({1, 1.0001}, 3).precision, 5);
}

TEST(nice_scale, is_widened_upward_when_its_ends_meet) {
    // The widening has to grow with the number: adding 1 to -1e307 changes nothing in a double.
    for (const double end : {-10.0, 0.0, 1e-300, 3.0, -1e307}) {
        const axis_scale scale = axis_scale_compute(end, end, 5);
        EXPECT_LE(scale.lower, end) << end;
        EXPECT_GT(scale.upper, end) << end;
        EXPECT_GT(scale.step, 0) << end;
    }
}

TEST(polar_axes, keep_the_data_off_the_rim) {
    // 3 would be a round end for the axis, but the data would then lie on the rim, so the range
    // goes on to 4.
    EXPECT_EQ(scale_radial_axis(data_between(0, 3), {})->range.upper, 4);
    const axis_range decades = scale_radial_axis(data_between(0.5, 50), {.log_scale = true})->range;
    // The range of a logarithmic radius is held in powers of ten: -1 and 2 stand for 0.1 and 100.
    EXPECT_EQ(decades.lower, -1);
    EXPECT_EQ(decades.upper, 2);
    // Unlike an xy axis, a radius cannot run backwards.
    EXPECT_FALSE(scale_radial_axis(with_limits(data_between(0, 3), 2, 1), {}));
    // 360 is left out because it is the same direction as 0.
    EXPECT_THAT(values_of(scale_angular_axis({.grid_intervals = 4}).ticks), ElementsAre(0, 90, 180, 270));
}

TEST(clip_path, keeps_the_direction_of_a_line_that_goes_far_out) {
    const std::vector<plot_path> pieces =
        clip_path(plot_path{{0, 0}, {2e9, 1e9}, {50, 50}, {60, 50}}, {0, 0, 100, 100});
    ASSERT_EQ(pieces.size(), 2U);
    // The line climbs 1 for every 2 across, so it leaves the box at (100, 50). Limiting x and y
    // separately would bend it towards the corner. The way back from the far point starts the
    // second piece.
    EXPECT_NEAR(pieces[0].back().x, 100, 1e-3);
    EXPECT_NEAR(pieces[0].back().y, 50, 1e-3);
    EXPECT_EQ(pieces[1].back(), (plot_point{60, 50}));
}

TEST(clip_path, cuts_at_the_rim_of_a_circle) {
    // A chord, then a corner of the box that lies outside the circle.
    const std::vector<plot_path> pieces = clip_path(plot_path{{0, 20}, {100, 20}, {95, 0}}, {0, 0, 100, 100}, true);
    // The circle has centre (50, 50) and radius 50. The chord at y = 20 is 30 from the centre, so
    // it reaches 40 to either side: from 10 to 90.
    EXPECT_THAT(pieces, ElementsAre(plot_path{{10, 20}, {90, 20}}));
}

TEST(crosshair_readout, is_as_wide_for_a_reversed_axis) {
    EXPECT_EQ(readout_number_width(7.3, 301), 3);
    EXPECT_EQ(readout_number_width(-0.02, 301), 5);
}

} // namespace
} // namespace solvane
