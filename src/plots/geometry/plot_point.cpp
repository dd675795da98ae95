// Rounding to pixels, and the clipping of paths.
#include "plots/geometry/plot_point.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace solvane {
namespace {

// Converts plot positions to pixels, builds circles and cuts paths to a box or circle. To clip,
// each segment starts as the span 0 to 1, which every boundary can only narrow; what is left is
// joined to the current piece or begins a new one.
constexpr double drawing_range = 31000;
constexpr double least_visible_distance = 0.25;

// The part of a segment that is still inside, as fractions of its length.
struct segment_span {
    // The span is empty once from exceeds to. Setting to to -1 is final, because from never falls
    // below 0 and to never rises.
    double from = 0;
    double to = 1;

    // Taking the smaller and larger crossing makes the direction irrelevant: with limits 2 and 5,
    // a run from 10 to 0 keeps 0.5 to 0.8.
    void keep_between(double start, double end, double low, double high) {
        if (start == end) {
            if (start < low || start > high)
                to = -1;
            return;
        }
        const double at_low = (low - start) / (end - start);
        const double at_high = (high - start) / (end - start);
        from = std::max(from, std::min(at_low, at_high));
        to = std::min(to, std::max(at_low, at_high));
    }

    // With radius 5 round the origin, the segment from (-10, 3) to (10, 3) misses the centre by 3,
    // so the half chord is 4 and the span becomes 0.3 to 0.7. Testing the miss first keeps the
    // square root's argument from going negative.
    void keep_in_circle(plot_point start, plot_point end, plot_point centre, double radius) {
        const plot_point offset{start.x - centre.x, start.y - centre.y};
        const plot_point along{end.x - start.x, end.y - start.y};
        const double length = std::hypot(along.x, along.y);
        const double miss =
            length > 0 ? (offset.x * along.y - offset.y * along.x) / length : std::hypot(offset.x, offset.y);
        if (std::abs(miss) > radius) {
            to = -1;
        } else if (length > 0) {
            const double nearest = -(offset.x * along.x + offset.y * along.y) / length;
            const double half_chord = std::sqrt(radius * radius - miss * miss);
            keep_between(0, length, nearest - half_chord, nearest + half_chord);
        }
    }
};

plot_point between(plot_point a, plot_point b, double fraction) {
    return {std::lerp(a.x, b.x, fraction), std::lerp(a.y, b.y, fraction)};
}

bool distinct(plot_point a, plot_point b) {
    return std::abs(a.x - b.x) + std::abs(a.y - b.y) >= least_visible_distance;
}

} // namespace

int clamp_to_drawing_range(double coordinate) {
    if (std::isnan(coordinate))
        return 0;
    // Clamping comes before rounding so that the result fits an int, even for infinities.
    return static_cast<int>(std::lround(std::clamp(coordinate, -drawing_range, drawing_range)));
}

plot_point point_on_circle(plot_point centre, double radius, double angle) {
    return {centre.x + radius * std::cos(angle), centre.y - radius * std::sin(angle)};
}

plot_path circle_points(plot_point centre, double radius) {
    // A radius of 10 gives 40 corners. The first point is not repeated at the end.
    const int corners = static_cast<int>(std::clamp(4 * radius, 8.0, 360.0));
    plot_path points;
    for (int corner = 0; corner < corners; ++corner)
        points.push_back(point_on_circle(centre, radius, 2 * std::numbers::pi * corner / corners));
    return points;
}

std::vector<plot_path> clip_path(std::span<const plot_point> path, const plot_box& bounds, bool to_circle) {
    std::vector<plot_path> pieces;
    bool inside = false;
    for (std::size_t i = 1; i < path.size(); ++i) {
        const plot_point a = path[i - 1];
        const plot_point b = path[i];
        segment_span span;
        span.keep_between(a.x, b.x, bounds.left, bounds.right);
        span.keep_between(a.y, b.y, bounds.top, bounds.bottom);
        if (to_circle)
            span.keep_in_circle(a, b, bounds.centre(), bounds.width() / 2.0);
        if (span.from > span.to) {
            inside = false;
            continue;
        }
        if (!inside)
            pieces.push_back({between(a, b, span.from)});
        const plot_point end = between(a, b, span.to);
        // Distance is measured from the last point kept, so a run of tiny moves still adds a point
        // once together they can be seen.
        if (distinct(pieces.back().back(), end))
            pieces.back().push_back(end);
        // Exactly 1 means that no boundary cut the segment's end, so the next segment continues
        // this piece.
        inside = span.to == 1;
    }
    return pieces;
}

} // namespace solvane
