// A surface takes whole coordinates, so an outline is drawn through a mapping that is many times finer.
#include "graphics/draw/draw_outlines.h"

#include "core/documents/draw_origin.h"
#include "graphics/draw/target.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

namespace solvane {

namespace {

constexpr int finest_subdivision = 16;

// A recording keeps its coordinates in 16 bits.
constexpr int largest_recorded_coordinate = 30000;

int subdivision_for(std::span<const fine_point> outline, sheet_point origin, const platform::mapping& mapping) {
    if (!draw_state.recording)
        return finest_subdivision;
    double reach = std::max({1, std::abs(mapping.window_origin.x), std::abs(mapping.window_origin.y),
                             mapping.window_extent.width, mapping.window_extent.height});
    for (const fine_point& point : outline)
        reach = std::max({reach, std::abs(point.x + origin.column), std::abs(point.y + origin.row)});
    return std::clamp(static_cast<int>(largest_recorded_coordinate / reach), 1, finest_subdivision);
}

void subdivide(platform::mapping& mapping, int steps) {
    mapping.window_origin = {mapping.window_origin.x * steps, mapping.window_origin.y * steps};
    mapping.window_extent = {mapping.window_extent.width * steps, mapping.window_extent.height * steps};
}

} // namespace

void fill_outline(std::span<const fine_point> outline) {
    if (!graphics_wanted())
        return;
    platform::surface& target = select_draw_target();
    const sheet_point origin = get_draw_origin();
    const int steps = subdivision_for(outline, origin, target.state.mapping);

    std::vector<platform::point> corners;
    corners.reserve(outline.size());
    for (const fine_point& point : outline) {
        corners.push_back({static_cast<int>(std::lround((point.x + origin.column) * steps)),
                           static_cast<int>(std::lround((point.y + origin.row) * steps))});
    }

    const platform::mapping whole_units = target.state.mapping;
    subdivide(target.state.mapping, steps);
    target.state.fill_rule = platform::fill_rule::winding;
    target.fill_polygon(corners, {current_platform_color()});
    target.state.mapping = whole_units;
}

void fill_stroke(std::span<const stroke_point> centre_line) {
    const std::size_t count = centre_line.size();
    std::vector<fine_point> outline(2 * count);
    for (std::size_t i = 0; i < count; ++i) {
        const fine_point before = centre_line[i > 0 ? i - 1 : i].at;
        const fine_point after = centre_line[i + 1 < count ? i + 1 : i].at;
        const double length = std::hypot(after.x - before.x, after.y - before.y);
        const double scale = length > 0 ? centre_line[i].width / 2 / length : 0;
        const fine_point aside{(after.y - before.y) * scale, (before.x - after.x) * scale};
        const fine_point at = centre_line[i].at;
        outline[i] = {at.x + aside.x, at.y + aside.y};
        outline[2 * count - 1 - i] = {at.x - aside.x, at.y - aside.y};
    }
    fill_outline(outline);
}

void fill_stroke(fine_point from, fine_point to, double width) {
    fill_stroke(std::array{stroke_point{from, width}, stroke_point{to, width}});
}

void fill_disc(fine_point centre, double radius) {
    std::array<fine_point, 16> outline;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const double angle = 2 * std::numbers::pi * static_cast<double>(i) / outline.size();
        outline[i] = {centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle)};
    }
    fill_outline(outline);
}

void fill_block(const draw_rect& area) {
    if (graphics_wanted())
        select_draw_target().fill_rect(at_origin(area), {current_platform_color()});
}

} // namespace solvane
