// Draws grids, tick marks and tick numbers.
#include "plots/drawing/graph_axis.h"

#include "core/base/status_bar.h"
#include "plots/drawing/plot_canvas.h"
#include "resources/message.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace solvane {
namespace {

constexpr double full_turn = 2 * std::numbers::pi;
constexpr double grid_strength = 0.35;
constexpr double subdivision_strength = 0.17;
constexpr double half_pixel = 0.5;

// A radial number this many rows of pixels nearer the centre than its tick still reads as level with it.
constexpr int most_rows_below_tick = 1;

double radius_of(const plot_box& box) {
    return box.width() / 2.0;
}

// How far from a point the farthest point of an area lies, with its edges brought in by `inset`.
double farthest_point(const plot_box& area, plot_point from, double inset) {
    const double across = std::max(std::abs(area.left + inset - from.x), std::abs(area.right - inset - from.x));
    const double down = std::max(std::abs(area.top + inset - from.y), std::abs(area.bottom - inset - from.y));
    return std::hypot(across, down);
}

// Whether a number there keeps the middles of its pixels as far from the rim as numbers keep from a box, and the whole
// of its area clear of the angles' ticks inside the rim. Those end on whole pixels, which may lie up to half a pixel's
// diagonal nearer the centre than the length of a tick.
bool stands_inside_rim(const plot_box& place, const plot_box& box) {
    const plot_point centre = box.centre();
    const double radius = radius_of(box);
    return farthest_point(place, centre, half_pixel) <= radius - grfAxis::number_gap &&
           farthest_point(place, centre, 0) < radius - grfAxis::tick_length - std::numbers::sqrt2 / 2;
}

plot_point moved(plot_point point, double across, double down) {
    return {point.x + across, point.y + down};
}

} // namespace

grfAxis::grfAxis(axis_kind kind, scaled_axis scale, const axis_style& style)
    : kind_(kind), scale_(std::move(scale)), style_(style) {
    if (!style_.numbered)
        return;
    for (const axis_tick& tick : scale_.ticks.main)
        numbers_.push_back(graph_label::number(tick.value, scale_.ticks.precision));
}

int grfAxis::widest_axis_number() const {
    return numbers_.empty() ? 0 : std::ranges::max_element(numbers_, {}, &graph_label::width)->width();
}

int grfAxis::tallest_axis_number() const {
    return numbers_.empty() ? 0 : std::ranges::max_element(numbers_, {}, &graph_label::height)->height();
}

int grfAxis::highest_power() const {
    return numbers_.empty() ? 0 : std::ranges::max_element(numbers_, {}, &graph_label::raised)->raised();
}

double grfAxis::length(const plot_box& box) const {
    switch (kind_) {
    case axis_kind::horizontal: return box.width();
    case axis_kind::vertical: return box.height();
    case axis_kind::radial: return radius_of(box);
    case axis_kind::angular: break;
    }
    return full_turn * radius_of(box);
}

void grfAxis::display_grid(plot_canvas& canvas, const plot_box& box) const {
    if (style_.grid_lines) {
        draw_subdivisions(canvas, box);
        canvas.set_pen(mixed(paper_color(), plot_color(style_.grid_color), grid_strength));
        for (const axis_tick& tick : scale_.ticks.main)
            draw_grid_line(canvas, box, tick.fraction);
    }
    if (style_.ticks_outside ? !style_.numbered : style_.grid_lines)
        return;
    canvas.set_pen(plot_color(color_index::equation));
    for (const axis_tick& tick : scale_.ticks.main)
        draw_tick(canvas, box, tick.fraction);
    if (kind_ == axis_kind::radial)
        canvas.rule(box.centre(), box.at(0.5, 1));
}

void grfAxis::draw_subdivisions(plot_canvas& canvas, const plot_box& box) const {
    if (scale_.ticks.subdivisions.empty())
        return;
    if (length(box) / (tick_count() - 1) < 2 * measure_plot_font().height) {
        status_show_message(message::stretch_plot);
        return;
    }
    canvas.set_pen(mixed(paper_color(), plot_color(color_index::green), subdivision_strength));
    for (const double fraction : scale_.ticks.subdivisions)
        draw_grid_line(canvas, box, fraction);
}

void grfAxis::draw_grid_line(plot_canvas& canvas, const plot_box& box, double fraction) const {
    switch (kind_) {
    case axis_kind::horizontal: return canvas.rule(box.at(fraction, 0), box.at(fraction, 1));
    case axis_kind::vertical: return canvas.rule(box.at(0, fraction), box.at(1, fraction));
    case axis_kind::radial: return canvas.circle(box.centre(), fraction * radius_of(box));
    case axis_kind::angular:
        return canvas.line(box.centre(), point_on_circle(box.centre(), radius_of(box), fraction * full_turn));
    }
}

void grfAxis::draw_tick(plot_canvas& canvas, const plot_box& box, double fraction) const {
    const plot_point centre = box.centre();
    const double radius = radius_of(box);
    if (kind_ == axis_kind::angular) {
        const double angle = fraction * full_turn;
        canvas.line(point_on_circle(centre, radius, angle), point_on_circle(centre, radius - tick_length, angle));
        return;
    }
    if (kind_ == axis_kind::radial) {
        const plot_point at = moved(centre, 0, -fraction * radius);
        canvas.rule(moved(at, -tick_length / 2.0, 0), moved(at, tick_length / 2.0, 0));
        return;
    }
    const bool horizontal = kind_ == axis_kind::horizontal;
    const plot_point near = horizontal ? box.at(fraction, 0) : box.at(0, fraction);
    const plot_point far = horizontal ? box.at(fraction, 1) : box.at(1, fraction);
    const double out_x = horizontal ? 0 : -tick_length;
    const double out_y = horizontal ? tick_length : 0;
    if (style_.ticks_outside) {
        canvas.rule(near, moved(near, out_x, out_y));
    } else {
        canvas.rule(near, moved(near, -out_x, -out_y));
        canvas.rule(far, moved(far, out_x, out_y));
    }
}

std::size_t grfAxis::label_step(const plot_box& box) const {
    const std::vector<axis_tick>& ticks = scale_.ticks.main;
    if (ticks.size() < 2 || numbers_.empty())
        return 1;
    const bool stacked = kind_ == axis_kind::vertical || kind_ == axis_kind::radial;
    const double needed = (stacked ? tallest_axis_number() : widest_axis_number()) + number_gap;
    const double spacing = std::max(std::abs(ticks[1].fraction - ticks[0].fraction) * length(box), 0.01);
    auto step = static_cast<std::size_t>(std::ceil(needed / spacing));
    return kind_ == axis_kind::radial ? radial_step(step, box) : step;
}

// The outer numbers that cannot stand level with their ticks inside the rim, or apart from the number below, are left
// out. A wider step at which every number stands is taken instead where it shows no fewer numbers. The rim's own
// number never stands: level with the rim, half of it would lie outside.
std::size_t grfAxis::radial_step(std::size_t usual, const plot_box& box) const {
    const std::size_t count = numbers_.size();
    const std::size_t shown_at_usual = radial_numbers_shown(usual, box);
    for (std::size_t step = usual; step < count; ++step) {
        const std::size_t shown = radial_numbers_shown(step, box);
        if (shown == (count + step - 1) / step)
            return shown >= shown_at_usual ? step : usual;
    }
    return usual;
}

// A number stands level with its tick: on the tick's row of pixels or, where the rim leaves it no room there, on the
// row below. Any lower, it would be read against the tick below, so then it is not drawn.
std::optional<double> grfAxis::radial_height(const graph_label& number, double fraction, const plot_box& box) const {
    const plot_point centre = box.centre();
    const int tick_row = clamp_to_drawing_range(centre.y - fraction * radius_of(box));
    for (int row = tick_row; row <= tick_row + most_rows_below_tick; ++row) {
        if (stands_inside_rim(number.right_of({centre.x + number_distance(), static_cast<double>(row)}), box))
            return centre.y - row;
    }
    return std::nullopt;
}

std::size_t grfAxis::radial_numbers_shown(std::size_t step, const plot_box& box) const {
    std::size_t shown = 0;
    std::optional<plot_box> below;
    for (std::size_t i = 0; i < numbers_.size(); i += step, ++shown) {
        const std::optional<plot_box> place = number_place(numbers_[i], scale_.ticks.main[i].fraction, box);
        if (!place || (below && place->bottom + number_gap > below->top))
            break;
        below = place;
    }
    return shown;
}

int grfAxis::number_distance() const {
    return number_gap + (style_.ticks_outside ? tick_length : 0);
}

std::optional<plot_box> grfAxis::number_place(const graph_label& number, double fraction, const plot_box& box) const {
    const int gap = number_distance();
    switch (kind_) {
    // Under the box the digits keep one baseline, and the powers of ten keep clear of the box.
    case axis_kind::horizontal: return number.below(moved(box.at(fraction, 0), 0, gap + highest_power()));
    case axis_kind::vertical: return number.left_of(moved(box.at(0, fraction), -gap, 0));
    case axis_kind::radial: {
        const std::optional<double> height = radial_height(number, fraction, box);
        if (!height)
            return std::nullopt;
        return number.right_of(moved(box.centre(), gap, -*height));
    }
    case axis_kind::angular: break;
    }
    const double angle = fraction * full_turn;
    const plot_point rim = point_on_circle(box.centre(), radius_of(box) + gap, angle);
    return number.centred_on(moved(rim, std::cos(angle) * number.width() / 2, -std::sin(angle) * number.height() / 2));
}

void grfAxis::draw_numbers(const plot_box& box, const plot_box& room) const {
    const std::size_t step = label_step(box);
    // Round a circle, the last number must also keep its distance from the first.
    const std::size_t spare = kind_ == axis_kind::angular ? std::min(step, numbers_.size()) - 1 : 0;
    const std::size_t end = kind_ == axis_kind::radial ? radial_numbers_shown(step, box) * step : numbers_.size();
    for (std::size_t i = 0; i < std::min(end, numbers_.size()) && i + spare < numbers_.size(); i += step) {
        std::optional<plot_box> place = number_place(numbers_[i], scale_.ticks.main[i].fraction, box);
        if (!place)
            continue;
        const int shift = std::max(room.left - place->left, std::min(room.right - place->right, 0));
        place->left += shift;
        place->right += shift;
        numbers_[i].draw(*place);
    }
}

} // namespace solvane
