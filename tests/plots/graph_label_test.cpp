// Numbers in plots: their areas hold all that they draw, so that what keeps clear of an area keeps clear of them.
#include "core/documents/grid.h"
#include "graphics/draw/draw_state.h"
#include "plots/drawing/graph_axis.h"
#include "plots/drawing/graph_label.h"
#include "plots/drawing/plot_canvas.h"
#include "plots/geometry/plot_limits.h"
#include "plots/plot_data.h"
#include "plots/plot_format.h"
#include "support/recording_surface.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace solvane::test {
namespace {

class plot_number : public testing::Test {
protected:
    plot_number() {
        draw_state.offscreen = true;
        draw_state.offscreen_dc = &surface;
    }

    ~plot_number() override { draw_state = {}; }

    recording_surface surface;
};

class plot_label : public plot_number {};

bool holds(const plot_box& area, platform::point point) {
    return area.left <= point.x && point.x <= area.right && area.top <= point.y && point.y <= area.bottom;
}

TEST_F(plot_number, holds_its_power_of_ten_and_centres_its_digits) {
    constexpr platform::point anchor{200, 100};
    for (const double value : {2.5, 5e6, -1.5e-300}) {
        surface.items.clear();
        const graph_label number = graph_label::number(value);
        const plot_box area = number.centred_on({anchor.x, anchor.y});
        number.draw(area);
        const std::vector<drawn_item> texts = surface.items_of(primitive::text);
        ASSERT_FALSE(texts.empty());
        for (const drawn_item& text : texts) {
            const int em = text.state.font.height;
            const platform::point baseline = text.points.front();
            const int digits_top = baseline.y - (em - em / 4);
            const int right = baseline.x + static_cast<int>(text.text.size()) * ((em + 1) / 2);
            EXPECT_TRUE(holds(area, {baseline.x, digits_top}) && holds(area, {right, baseline.y})) << value;
        }
        const drawn_item& digits = texts.front();
        const int digits_middle = digits.points.front().y - (digits.state.font.height * 3 / 4) / 2;
        EXPECT_NEAR(digits_middle, anchor.y, 1) << value;
    }
}

TEST_F(plot_number, under_a_box_keeps_one_baseline_and_clear_of_the_box) {
    const plot_box box{100, 100, 400, 300};
    const plot_axis_data data{.minimum = 0, .maximum = 60000};
    const grfAxis axis(axis_kind::horizontal, scale_xy_axis(data, {}, box.width()).value(), {});
    axis.draw_numbers(box, {0, 0, 800, 600});

    const std::vector<drawn_item> texts = surface.items_of(primitive::text);
    ASSERT_EQ(texts.front().text, "0");
    const int baseline = texts.front().points.front().y;
    for (const drawn_item& text : texts) {
        const int em = text.state.font.height;
        const int y = text.points.front().y;
        EXPECT_TRUE(y == baseline || y < baseline - em / 2) << text.text; // the digits, or a power of ten
        EXPECT_GT(y - (em - em / 4), box.bottom) << text.text;
    }
}

TEST_F(plot_number, on_a_radius_keeps_its_power_of_ten_clear_of_the_rim) {
    const plot_box box{100, 100, 400, 400};
    const plot_axis_data data{.minimum = 1, .maximum = 90000}; // the rim is 10^5, and its own number cannot stand
    const grfAxis axis(axis_kind::radial, scale_radial_axis(data, {.log_scale = true}).value(), {});
    axis.draw_numbers(box, {0, 0, 800, 600});

    const std::vector<drawn_item> texts = surface.items_of(primitive::text);
    ASSERT_EQ(texts.back().text, "4");
    for (const drawn_item& text : texts) {
        const int em = text.state.font.height;
        EXPECT_GE(text.points.front().y - (em - em / 4), box.top + grfAxis::number_gap / 2) << text.text;
    }
}

// Where the digits of a number stand, in the fixed metrics of the test surface.
plot_box digits_of(const drawn_item& text) {
    const int em = text.state.font.height;
    const platform::point baseline = text.points.front();
    const int right = baseline.x + static_cast<int>(text.text.size()) * ((em + 1) / 2);
    return {baseline.x, baseline.y - (em - em / 4), right, baseline.y};
}

bool keep_apart(const plot_box& a, const plot_box& b, int gap) {
    return a.right < b.left || b.right < a.left || a.bottom + gap <= b.top || b.bottom + gap <= a.top;
}

TEST_F(plot_number, on_a_radius_keep_their_distance_from_each_other_the_rim_and_the_angles) {
    const plot_axis_data radii{.minimum = 3, .maximum = 3};
    for (const int side : {128, 150, 170, 200, 300}) {
        surface.items.clear();
        const plot_box box{100, 100, 100 + side, 100 + side};
        grfAxis(axis_kind::radial, scale_radial_axis(radii, {}).value(), {}).draw_numbers(box, {0, 0, 800, 600});
        const std::vector<drawn_item> radial = surface.items_of(primitive::text);
        grfAxis(axis_kind::angular, scale_angular_axis({}), {}).draw_numbers(box, {0, 0, 800, 600});
        const std::vector<drawn_item> texts = surface.items_of(primitive::text);

        ASSERT_GE(radial.size(), 2U) << side;
        EXPECT_EQ(radial.back().text, "3") << side; // the rim is 4
        EXPECT_GE(digits_of(radial.back()).top, box.top + grfAxis::number_gap) << side;
        for (std::size_t i = 0; i < radial.size(); ++i) {
            for (std::size_t j = i + 1; j < texts.size(); ++j) {
                EXPECT_TRUE(keep_apart(digits_of(texts[i]), digits_of(texts[j]), grfAxis::number_gap))
                    << side << ": " << texts[i].text << " and " << texts[j].text;
            }
        }
    }
}

// A number as drawn: its runs, the area that they cover together, and where its digits, the first run, stand.
struct drawn_number {
    std::string text;
    plot_box area;
    plot_box digits;
};

// The numbers of a radius all begin beside it: a run that begins elsewhere continues the number before it.
std::vector<drawn_number> numbers_drawn(const std::vector<drawn_item>& texts) {
    std::vector<drawn_number> numbers;
    for (const drawn_item& text : texts) {
        const plot_box run = digits_of(text);
        if (numbers.empty() || run.left == numbers.front().area.left) {
            numbers.push_back({text.text, run, run});
            continue;
        }
        drawn_number& number = numbers.back();
        number.text += text.text;
        number.area = {std::min(number.area.left, run.left), std::min(number.area.top, run.top),
                       std::max(number.area.right, run.right), std::max(number.area.bottom, run.bottom)};
    }
    return numbers;
}

// Of the pixels of an area, the centre of the one farthest from a point.
double farthest_pixel(const plot_box& area, plot_point from) {
    constexpr double half = 0.5;
    const double across = std::max(std::abs(area.left + half - from.x), std::abs(area.right - half - from.x));
    const double down = std::max(std::abs(area.top + half - from.y), std::abs(area.bottom - half - from.y));
    return std::hypot(across, down);
}

bool crosses(const plot_box& area, const drawn_item& line) {
    constexpr int samples = 64;
    for (std::size_t i = 1; i < line.points.size(); ++i) {
        const platform::point a = line.points[i - 1];
        const platform::point b = line.points[i];
        for (int k = 0; k <= samples; ++k) {
            const double t = static_cast<double>(k) / samples;
            if (area.contains({std::lerp(a.x, b.x, t), std::lerp(a.y, b.y, t)}))
                return true;
        }
    }
    return false;
}

// The texts that the numbers of a radial axis draw, tick by tick, with their runs joined.
std::vector<std::string> tick_texts(const scaled_axis& radii, recording_surface& surface) {
    std::vector<std::string> texts;
    for (const axis_tick& tick : radii.ticks.main) {
        surface.items.clear();
        const graph_label number = graph_label::number(tick.value, radii.ticks.precision);
        number.draw(number.centred_on({0, 0}));
        texts.emplace_back();
        for (const drawn_item& run : surface.items_of(primitive::text))
            texts.back() += run.text;
    }
    surface.items.clear();
    return texts;
}

// Where the radial ticks of a plot are drawn, from the centre out: each is a short rule across the upright radius.
std::vector<int> radial_tick_rows(const std::vector<drawn_item>& lines, double radius_x) {
    std::vector<int> rows;
    for (const drawn_item& line : lines) {
        const bool across = line.points.size() == 2 && line.points[0].y == line.points[1].y &&
                            std::min(line.points[0].x, line.points[1].x) <= radius_x &&
                            radius_x <= std::max(line.points[0].x, line.points[1].x);
        if (across)
            rows.push_back(line.points[0].y);
    }
    return rows;
}

// However wide, a number on a radius stands whole inside the rim, as far from it as numbers keep from a box, clear of
// the tick marks round the rim and of the number below it, and level with its own tick: where it cannot, it is left
// out, for any lower it would be read against the tick below.
TEST_F(plot_number, on_a_radius_stand_whole_inside_the_rim_and_clear_of_the_ticks) {
    const struct {
        double radius;
        const char* outermost; // the runs of its text; the rim's own number never stands
    } cases[] = {{0.001, "0.001"}, {1.2e6, "1106"}, {0.0001, "1104"}, {3, "3"},         {0.00037, "0.0003"},
                 {3.3e7, "3107"},  {15, "15"},      {4, "4"},         {1.5e6, "1.5106"}};
    constexpr int fewest_steps = 7;
    constexpr int most_steps = 34;
    for (const auto& item : cases) {
        const scaled_axis radii = scale_radial_axis({.minimum = item.radius, .maximum = item.radius}, {}).value();
        const std::vector<std::string> texts = tick_texts(radii, surface);
        for (int steps = fewest_steps; steps <= most_steps; ++steps) {
            for (const int odd : {0, 1}) {
                surface.items.clear();
                const int side = steps * grid_step_x + odd;
                const plot_box box{100, 100, 100 + side, 100 + side};
                const grfAxis radial(axis_kind::radial, radii, {});
                const grfAxis angular(axis_kind::angular, scale_angular_axis({}), {});
                {
                    plot_canvas canvas;
                    radial.display_grid(canvas, box);
                    angular.display_grid(canvas, box);
                }
                const std::vector<drawn_item> ticks = surface.items_of(primitive::polyline);
                const std::vector<int> tick_rows = radial_tick_rows(ticks, box.centre().x);
                surface.items.clear();
                radial.draw_numbers(box, {0, 0, 800, 600});
                const std::vector<drawn_number> numbers = numbers_drawn(surface.items_of(primitive::text));
                const std::string where = std::to_string(item.radius) + " at " + std::to_string(side);

                ASSERT_FALSE(ticks.empty()) << where;
                ASSERT_EQ(tick_rows.size(), texts.size()) << where;
                if (steps == most_steps) {
                    EXPECT_EQ(numbers.back().text, item.outermost) << where;
                }
                const double reach = box.width() / 2.0 - grfAxis::number_gap;
                for (std::size_t i = 0; i < numbers.size(); ++i) {
                    const plot_box& area = numbers[i].area;
                    const auto own = std::ranges::find(texts, numbers[i].text);
                    ASSERT_NE(own, texts.end()) << where << ": " << numbers[i].text;
                    const double digits_middle = (numbers[i].digits.top + numbers[i].digits.bottom) / 2.0;
                    EXPECT_LE(std::abs(digits_middle - tick_rows[own - texts.begin()]), 1.0)
                        << where << ": " << numbers[i].text;
                    EXPECT_LE(farthest_pixel(area, box.centre()), reach) << where << ": " << numbers[i].text;
                    for (const drawn_item& tick : ticks)
                        EXPECT_FALSE(crosses(area, tick)) << where << ": " << numbers[i].text;
                    if (i > 0) {
                        EXPECT_TRUE(keep_apart(numbers[i - 1].area, area, grfAxis::number_gap))
                            << where << ": " << numbers[i - 1].text << " and " << numbers[i].text;
                    }
                }
            }
        }
    }
}

// Where the outermost numbers cannot stand under the rim, they alone are left out, unless a wider step at which every
// number stands shows no fewer.
TEST_F(plot_number, on_a_radius_that_cannot_all_stand_leave_out_the_outermost_or_take_a_wider_step) {
    const struct {
        double radius;
        int side;
        const char* shown;
    } cases[] = {
        {12, 129, "0 5 10 "},     // the rim is 15: a step of 2 would show "0 10"
        {0.5, 97, "0 0.2 0.4 "},  // the rim is 0.6
        {250, 121, "0 100 200 "}, // the rim is 300
        {3, 129, "0 1 2 3 "},     // the rim is 4, which a step of 2 would not show either
        {12, 265, "0 5 10 "},     // room for all but the rim's own number, which never stands
        {15, 97, "0 15 "},        // the rim is 20: a step of 2 would show as many, "0 10"
    };
    for (const auto& item : cases) {
        surface.items.clear();
        const scaled_axis radii = scale_radial_axis({.minimum = item.radius, .maximum = item.radius}, {}).value();
        const plot_box box{100, 100, 100 + item.side, 100 + item.side};
        grfAxis(axis_kind::radial, radii, {}).draw_numbers(box, {0, 0, 800, 600});
        std::string shown;
        for (const drawn_item& text : surface.items_of(primitive::text))
            shown += text.text + " ";
        EXPECT_EQ(shown, item.shown) << item.radius << " at " << item.side;
    }
}

// The label of a y axis reads upwards: it is as wide as a line of its font, and as high as its text is long.
TEST_F(plot_label, in_the_rotated_font_reserves_its_length_upwards_and_its_line_across) {
    const graph_label label = graph_label::rotated_text("volts");
    label.draw(label.centred_on({200, 100}));
    const std::vector<drawn_item> texts = surface.items_of(primitive::text);
    ASSERT_EQ(texts.size(), 1U);
    const int em = texts.front().state.font.height;
    EXPECT_EQ(texts.front().state.font.rotation, 90);
    EXPECT_EQ(label.width(), em + em / 4);
    EXPECT_EQ(label.height(), 5 * ((em + 1) / 2));
}

} // namespace
} // namespace solvane::test
