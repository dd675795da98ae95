// The coordinate mapping, and those primitives of a surface that can be made of its others.
#include "platform/surface.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <utility>

namespace solvane::platform {

namespace {

// Far beyond any page, and small enough that the difference of two coordinates is still an int.
constexpr double coordinate_limit = 1 << 29;

// Halves go up: 2.5 gives 3 and -2.5 gives -2, so a shape keeps its form when moved by whole
// units. Clamping comes before the cast, because converting a double that no int can hold is
// undefined; NaN would pass through the clamp and is caught first.
int nearest_coordinate(double value) {
    if (std::isnan(value))
        return 0;
    return static_cast<int>(std::floor(std::clamp(value, -coordinate_limit, coordinate_limit) + 0.5));
}

std::vector<point> rounded(std::span<const fine_point> places) {
    std::vector<point> points;
    points.reserve(places.size());
    for (const fine_point& place : places)
        points.push_back({nearest_coordinate(place.x), nearest_coordinate(place.y)});
    return points;
}

// With extents of 1000 and 200 and a target origin of 100, the value 250 becomes 250 * 200 / 1000
// + 100 = 150. The product is formed in double, so it cannot overflow an int. An extent of zero
// sends every value to the target's origin instead of dividing by it.
double rescale(double value, int from_origin, int from_extent, int to_origin, int to_extent) {
    if (from_extent == 0)
        return to_origin;
    return (value - from_origin) * to_extent / from_extent + to_origin;
}

rect rect_between(point a, point b) {
    // The corners are not put in order: a mapping with a negative extent gives a rectangle whose
    // left exceeds its right, or its top its bottom.
    return {a.x, a.y, b.x, b.y};
}

} // namespace

point mapping::to_device(point logical) const {
    const fine_point device = to_fine_device({static_cast<double>(logical.x), static_cast<double>(logical.y)});
    return {nearest_coordinate(device.x), nearest_coordinate(device.y)};
}

point mapping::to_logical(point device) const {
    // The inverse is the same mapping with window and viewport exchanged. Rounding makes it
    // inexact: at 1000 units to 200 pixels, 252 goes to 50 and comes back as 250.
    return mapping{viewport_origin, viewport_extent, window_origin, window_extent}.to_device(device);
}

fine_point mapping::to_fine_device(fine_point logical) const {
    return {rescale(logical.x, window_origin.x, window_extent.width, viewport_origin.x, viewport_extent.width),
            rescale(logical.y, window_origin.y, window_extent.height, viewport_origin.y, viewport_extent.height)};
}

rect mapping::to_device(const rect& logical) const {
    return rect_between(to_device(point{logical.left, logical.top}), to_device(point{logical.right, logical.bottom}));
}

rect mapping::to_logical(const rect& device) const {
    return rect_between(to_logical(point{device.left, device.top}), to_logical(point{device.right, device.bottom}));
}

void surface::save() {
    saved_.push_back(state);
    // The hook runs once the state is on the stack; its counterpart in `restore` runs once the old
    // state is back in place.
    on_save();
}

void surface::restore() {
    // A `restore` without its `save` changes nothing and does not call the hook.
    if (saved_.empty())
        return;
    state = std::move(saved_.back());
    saved_.pop_back();
    on_restore();
}

void surface::line(point from, point to) {
    polyline(std::array{from, to});
}

void surface::curve(std::span<const fine_point> points) {
    // Here the points are rounded and joined by straight lines.
    polyline(rounded(points));
}

void surface::fill_tile(std::span<const fine_point> corners, color fill) {
    // Neighbouring tiles that share a corner round it to the same point, so their edges still
    // meet.
    fill_polygon(rounded(corners), {fill});
}

void surface::fill_curves(std::span<const std::vector<fine_point>> outlines, color fill) {
    std::vector<std::vector<point>> whole;
    for (const std::vector<fine_point>& outline : outlines)
        whole.push_back(rounded(outline));
    // Pen, brush and fill rule all change below, so the whole state is saved rather than each part
    // put back by hand.
    const saved_state saved(*this);
    state.pen = no_pen;
    state.brush = {fill};
    state.fill_rule = fill_rule::alternate;
    polygons(whole);
}

void surface::polygons(std::span<const std::vector<point>> outlines) {
    // Each outline is a polygon of its own here, so the fill rule works within one outline and not
    // between them.
    for (const std::vector<point>& outline : outlines)
        polygon(outline);
}

// Builds one polygon of 36 points, nine to a corner; the lines between the corners become the
// straight sides. A corner ellipse larger than the box is cut down to it, so the radii never
// exceed half its sides.
void surface::rounded_rectangle(const rect& area, extent corner_ellipse) {
    constexpr int steps_per_corner = 8;
    const rect box = normalized(area);
    const double radius_x = std::min(std::abs(corner_ellipse.width), box.width()) / 2.0;
    const double radius_y = std::min(std::abs(corner_ellipse.height), box.height()) / 2.0;
    // In the order in which the angle grows with y pointing down: lower right, lower left, upper
    // left, upper right. Right and bottom lie just outside the box, hence the 1 taken off. For a
    // box of 100 by 50 at the origin and an ellipse of 20 by 20, the first centre is (89, 39) and
    // its arc runs from (99, 39) to (89, 49).
    const std::array<fine_point, 4> centres{{{box.right - 1 - radius_x, box.bottom - 1 - radius_y},
                                             {box.left + radius_x, box.bottom - 1 - radius_y},
                                             {box.left + radius_x, box.top + radius_y},
                                             {box.right - 1 - radius_x, box.top + radius_y}}};
    std::vector<point> outline;
    double quarter = 0;
    for (const fine_point& centre : centres) {
        for (int step = 0; step <= steps_per_corner; ++step) {
            const double angle = (quarter + static_cast<double>(step) / steps_per_corner) * std::numbers::pi / 2;
            outline.push_back({nearest_coordinate(centre.x + radius_x * std::cos(angle)),
                               nearest_coordinate(centre.y + radius_y * std::sin(angle))});
        }
        ++quarter;
    }
    polygon(outline);
}

void surface::fill_rect(const rect& area, const brush& fill) {
    // Without a pen the rectangle gets no border. Pen and brush are exchanged directly, so neither
    // the stack nor its hooks are involved.
    const pen old_pen = std::exchange(state.pen, no_pen);
    const brush old_brush = std::exchange(state.brush, fill);
    rectangle(area);
    state.pen = old_pen;
    state.brush = old_brush;
}

void surface::fill_polygon(std::span<const point> points, const brush& fill) {
    const pen old_pen = std::exchange(state.pen, no_pen);
    const brush old_brush = std::exchange(state.brush, fill);
    // The caller's fill rule stays in force, which matters for outlines that cross themselves.
    polygon(points);
    state.pen = old_pen;
    state.brush = old_brush;
}

void surface::invert_rect(const rect& area) {
    const raster_mode old_mode = std::exchange(state.mode, raster_mode::invert);
    fill_rect(area, {black});
    state.mode = old_mode;
}

int surface::text_width(std::string_view characters) const {
    return measure_text(state.font, characters);
}

font_metrics surface::metrics() const {
    return measure_font(state.font);
}

rect surface::text_ink(std::string_view characters) const {
    return measure_ink(state.font, characters);
}

void surface::unseen_letters(const rect& /*area*/, int /*baseline*/, std::string_view /*letters*/) {}

void surface::blit(const rect& target, const surface& source, const rect& area) {
    const image picture = source.capture(area);
    // A source that cannot be read gives an empty image, and then nothing is drawn.
    if (!picture.empty())
        draw_image(target, picture);
}

void surface::draw_reading_back(const rect& /*device_area*/, const std::function<void(surface&)>& draw) {
    // The base draws straight onto itself and makes no use of the area.
    draw(*this);
}

image surface::capture(const rect& /*device_area*/) const {
    // An empty image says that the surface cannot be read back; `blit` and `pixel` both test for
    // it.
    return {};
}

std::optional<color> surface::pixel(point at) const {
    const point device = state.mapping.to_device(at);
    // Tested in device coordinates, after the mapping, so `capture` is never asked for a pixel
    // beyond the surface.
    if (!rect_at({}, size()).contains(device))
        return std::nullopt;
    const image picture = capture(rect_at(device, {1, 1}));
    if (picture.empty())
        return std::nullopt;
    return picture.at(0, 0);
}

void surface::set_pixel(point at, color value) {
    // Fills a square of one logical unit, with the raster mode still in force, whereas `pixel`
    // reads a single device pixel.
    fill_rect(rect_at(at, {1, 1}), {value});
}

} // namespace solvane::platform
