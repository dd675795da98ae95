// Positions in a plot, finer than the pixel so that curves come out smooth, and the clipping of lines between them.
#pragma once

#include <span>
#include <vector>

namespace solvane {

// In document units; y grows downwards, and whole numbers are the centres of pixels.
struct plot_point {
    double x = 0;
    double y = 0;

    bool operator==(const plot_point&) const = default;
};

using plot_path = std::vector<plot_point>;

// A plot box; its edges are the lines through `left`, `top`, `right` and `bottom`.
struct plot_box {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    [[nodiscard]] constexpr int width() const { return right - left; }
    [[nodiscard]] constexpr int height() const { return bottom - top; }
    [[nodiscard]] constexpr plot_point centre() const { return {(left + right) / 2.0, (top + bottom) / 2.0}; }
    [[nodiscard]] constexpr plot_box grown(int by) const { return {left - by, top - by, right + by, bottom + by}; }

    [[nodiscard]] constexpr bool contains(plot_point point) const {
        return left <= point.x && point.x <= right && top <= point.y && point.y <= bottom;
    }

    // The point at these fractions of the width and the height, from the bottom left corner.
    [[nodiscard]] constexpr plot_point at(double across, double up) const {
        return {left + across * width(), bottom - up * height()};
    }
};

// The nearest pixel, kept within what any surface can draw.
[[nodiscard]] int clamp_to_drawing_range(double coordinate);

// The point at `radius` from the centre and `angle` radians anticlockwise from the right.
[[nodiscard]] plot_point point_on_circle(plot_point centre, double radius, double angle);

// The corners of a polygon that cannot be told from the circle.
[[nodiscard]] plot_path circle_points(plot_point centre, double radius);

// The pieces of a path that lie in the box, or in the circle inside it, without the points that are too close to their
// neighbours to be seen.
[[nodiscard]] std::vector<plot_path> clip_path(std::span<const plot_point> path, const plot_box& bounds,
                                               bool to_circle = false);

} // namespace solvane
