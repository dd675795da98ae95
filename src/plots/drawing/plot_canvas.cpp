// The strokes and fills of plots, and their colours.
#include "plots/drawing/plot_canvas.h"

#include "core/documents/draw_origin.h"
#include "graphics/draw/draw_shapes.h"
#include "plots/geometry/surface_mesh.h"

#include <array>
#include <cmath>
#include <utility>

namespace solvane {
namespace {

// Turns region coordinates into target positions and strokes or fills them there. Two routes lead
// to the target: pixel and pixels clamp to whole pixels for rules, frames, boxes and clips, while
// placed keeps fractions for curves and tiles. The pen setters only store a pen, which with_pen
// puts on the target before a stroke; fills take their colour as an argument and leave that pen
// alone.
constexpr double bright_ink_strength = 0.65;
constexpr double dot_radius = 1.1;
constexpr int full_intensity = 255;

} // namespace

platform::color plot_color(color_index index) {
    // The drawing layer knows of marked documents and of printers without colour.
    const color_index previous = set_draw_color(index);
    // Setting the colour may settle on another entry, so the entry is read back from the drawing
    // state, and the previous colour is restored in the same step.
    const color_index shown = std::exchange(draw_state.current_color, previous);
    const platform::color color = platform::color::from_packed(get_color(shown));
    // A thin line of pure green or cyan can hardly be seen on white.
    const bool bright = shown == color_index::green || shown == color_index::cyan;
    // A channel of 255 comes down to 165: 0.65 of the way from black, cut to a whole number.
    return bright ? mixed(platform::black, color, bright_ink_strength) : color;
}

platform::color mixed(platform::color ground, platform::color ink, double strength) {
    // The strength has to stay within 0 to 1, or a result could leave the range of a byte.
    const auto mix = [strength](int from, int to) { return static_cast<std::uint8_t>(std::lerp(from, to, strength)); };
    return {mix(ground.red, ink.red), mix(ground.green, ink.green), mix(ground.blue, ink.blue)};
}

platform::color paper_color() {
    return is_printing() ? platform::white : platform::color::from_packed(get_color(color_index::normal_background));
}

platform::color shade_color(double shade, bool grey) {
    const rgb_fractions color = hsv_to_rgb(shade, 1, 1, grey);
    const auto part = [](double fraction) { return static_cast<std::uint8_t>(full_intensity * fraction); };
    return {part(color.red), part(color.green), part(color.blue)};
}

// saved_ is initialised after target_ and before the mode changes, so it holds the state from
// before the canvas. The origin is read once, so a canvas does not follow a draw origin that moves
// later.
plot_canvas::plot_canvas()
    : target_(select_draw_target()), saved_(target_), origin_{static_cast<double>(get_draw_origin().column),
                                                              static_cast<double>(get_draw_origin().row)} {
    target_.state.mode = platform::raster_mode::copy;
}

platform::point plot_canvas::pixel(plot_point point) const {
    return {clamp_to_drawing_range(point.x) + static_cast<int>(origin_.x),
            clamp_to_drawing_range(point.y) + static_cast<int>(origin_.y)};
}

platform::rect plot_canvas::pixels(const plot_box& area) const {
    const platform::point corner = pixel(area.at(0, 1));
    // The far edges belong to the box, so a width of 10 covers 11 pixels.
    return platform::rect_at(corner, {area.width() + 1, area.height() + 1});
}

std::vector<platform::fine_point> plot_canvas::placed(std::span<const plot_point> points) const {
    std::vector<platform::fine_point> places;
    // One place more than the points need, for the one with which outline closes its curve.
    places.reserve(points.size() + 1);
    for (const plot_point& point : points)
        places.push_back({point.x + origin_.x, point.y + origin_.y});
    return places;
}

void plot_canvas::set_pen(platform::color color, line_style style) {
    pen_ = {color, 1, pen_style_of(style)};
}

void plot_canvas::set_fine_pen(platform::color color) {
    pen_ = {color, 0};
}

// Text and marks drawn meanwhile set the target's pen too, so it is chosen for every stroke.
platform::surface& plot_canvas::with_pen() {
    target_.state.pen = pen_;
    target_.state.brush = platform::no_brush;
    return target_;
}

void plot_canvas::clip(const plot_box& area, platform::clip_shape shape) {
    target_.clip(pixels(area), shape);
}

void plot_canvas::rule(plot_point from, plot_point to) {
    platform::point start = pixel(from);
    platform::point end = pixel(to);
    // Meant for level and upright lines. From (20, 5) to (10, 5) the ends are swapped and the far
    // one moves to 21, so pixels 10 to 20 are drawn; equal ends give one pixel.
    if (start.x > end.x || start.y > end.y)
        std::swap(start, end);
    // A surface leaves out the last pixel of a line.
    ++(start.y == end.y ? end.x : end.y);
    with_pen().line(start, end);
}

void plot_canvas::frame(const plot_box& area) {
    with_pen().rectangle(pixels(area));
}

void plot_canvas::line(plot_point from, plot_point to) {
    path(std::array{from, to});
}

void plot_canvas::path(std::span<const plot_point> points) {
    with_pen().curve(placed(points));
}

void plot_canvas::outline(std::span<const plot_point> corners) {
    std::vector<platform::fine_point> places = placed(corners);
    // The first corner is repeated to close the curve, so corners must not be empty.
    places.push_back(places.front());
    with_pen().curve(places);
}

void plot_canvas::circle(plot_point centre, double radius) {
    outline(circle_points(centre, radius));
}

void plot_canvas::dot(plot_point centre, platform::color color) {
    const std::vector<platform::fine_point> disc = placed(circle_points(centre, dot_radius));
    target_.fill_curves({&disc, 1}, color);
}

void plot_canvas::fill_tile(std::span<const plot_point> corners, platform::color color) {
    target_.fill_tile(placed(corners), color);
}

void plot_canvas::fill_outlines(std::span<const plot_path> outlines, platform::color color) {
    // The outlines go in one call, because the even-odd rule can cut one out of another only when
    // they are filled together.
    std::vector<std::vector<platform::fine_point>> places;
    for (const plot_path& outline : outlines)
        places.push_back(placed(outline));
    target_.fill_curves(places, color);
}

void plot_canvas::fill_box(const plot_box& area, platform::color color) {
    target_.fill_rect(pixels(area), {color});
}

} // namespace solvane
