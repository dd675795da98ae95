// Traces contour lines. A cell is four triangles round its centre, whose height is the mean of the corners; that
// rounds the lines and decides how a saddle is crossed.
#include "plots/geometry/contour_map.h"

#include "core/base/geometry.h"
#include "plots/geometry/axis_scale.h"

#include <array>
#include <cmath>

namespace solvane {
namespace {

// Corners go anticlockwise from the one nearest the origin, and side k runs from corner k to corner k + 1.
constexpr int cell_sides = 4;
constexpr std::array<long_point, cell_sides> corner_offsets{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};
constexpr std::array<long_point, cell_sides> neighbour_offsets{{{0, -1}, {1, 0}, {0, 1}, {-1, 0}}};
enum cell_side { bottom_side, right_side, top_side, left_side };

constexpr int turned(int index, int by) {
    return (index + by + cell_sides) % cell_sides;
}

struct grid_point {
    plot_point place;
    double height = 0;
};

// Finds the lines of one level. Each crossing of a cell side belongs to exactly one line, so sides are what is marked.
class contour_tracer {
public:
    contour_tracer(const plot_matrix& heights, double level)
        : heights_(heights), level_(level), crossed_along_x_(heights.rows, heights.cols),
          crossed_along_y_(heights.rows, heights.cols) {}

    std::vector<plot_path> contour_trace_border() {
        std::vector<plot_path> lines;
        for (int x = 0; x < heights_.rows - 1; ++x) {
            contour_start_line({x, 0}, bottom_side, lines);
            contour_start_line({x, heights_.cols - 2}, top_side, lines);
        }
        for (int y = 0; y < heights_.cols - 1; ++y) {
            contour_start_line({0, y}, left_side, lines);
            contour_start_line({heights_.rows - 2, y}, right_side, lines);
        }
        return lines;
    }

    // After the border: every line that is left is closed, and crosses the bottom of some cell.
    std::vector<plot_path> contour_trace_interior() {
        std::vector<plot_path> lines;
        for (int y = 1; y < heights_.cols - 1; ++y) {
            for (int x = 0; x < heights_.rows - 1; ++x)
                contour_start_line({x, y}, bottom_side, lines);
        }
        return lines;
    }

private:
    [[nodiscard]] bool above(double height) const { return height >= level_; }

    [[nodiscard]] double corner_height(long_point cell, int index) const {
        return heights_.at(cell.x + corner_offsets[index].x, cell.y + corner_offsets[index].y);
    }

    [[nodiscard]] plot_point place(double x, double y) const {
        return {x / (heights_.rows - 1), y / (heights_.cols - 1)};
    }

    [[nodiscard]] grid_point corner(long_point cell, int index) const {
        return {place(cell.x + corner_offsets[index].x, cell.y + corner_offsets[index].y), corner_height(cell, index)};
    }

    [[nodiscard]] grid_point centre(long_point cell) const {
        double sum = 0;
        for (int index = 0; index < cell_sides; ++index)
            sum += corner_height(cell, index);
        return {place(cell.x + 0.5, cell.y + 0.5), sum / cell_sides};
    }

    [[nodiscard]] plot_point contour_edge_point(const grid_point& a, const grid_point& b) const {
        const double fraction = (level_ - a.height) / (b.height - a.height);
        return {std::lerp(a.place.x, b.place.x, fraction), std::lerp(a.place.y, b.place.y, fraction)};
    }

    [[nodiscard]] plot_point side_crossing(long_point cell, int side) const {
        return contour_edge_point(corner(cell, side), corner(cell, turned(side, 1)));
    }

    [[nodiscard]] bool in_grid(long_point cell) const {
        return cell.x >= 0 && cell.y >= 0 && cell.x < heights_.rows - 1 && cell.y < heights_.cols - 1;
    }

    // False when a line has crossed this side before.
    bool mark_side(long_point cell, int side) {
        bit_matrix& crossed = side == bottom_side || side == top_side ? crossed_along_x_ : crossed_along_y_;
        const int x = cell.x + (side == right_side ? 1 : 0);
        const int y = cell.y + (side == top_side ? 1 : 0);
        const bool first = !crossed.test(x, y);
        crossed.set(x, y);
        return first;
    }

    void contour_start_line(long_point cell, int side, std::vector<plot_path>& lines) {
        if (above(corner_height(cell, side)) != above(corner_height(cell, turned(side, 1))) && mark_side(cell, side))
            lines.push_back(contour_follow(cell, side));
    }

    plot_path contour_follow(long_point cell, int entry) {
        plot_path line{side_crossing(cell, entry)};
        while (in_grid(cell)) {
            const int exit = contour_append_line(cell, entry, line);
            if (!mark_side(cell, exit)) {
                line.back() = line.front();
                break;
            }
            cell = {cell.x + neighbour_offsets[exit].x, cell.y + neighbour_offsets[exit].y};
            entry = turned(exit, 2);
        }
        return line;
    }

    // The line passes between the centre and each corner on the other side of the level, and leaves the cell before
    // the first corner that is on the centre's side. Returns the side by which it leaves.
    int contour_append_line(long_point cell, int entry, plot_path& line) const {
        const grid_point middle = centre(cell);
        const auto across = [&](int index) { return above(corner_height(cell, index)) != above(middle.height); };
        const int direction = across(entry) ? -1 : 1;
        int index = direction < 0 ? entry : turned(entry, 1);
        for (; across(index); index = turned(index, direction))
            line.push_back(contour_edge_point(corner(cell, index), middle));
        const int exit = direction < 0 ? index : turned(index, -1);
        line.push_back(side_crossing(cell, exit));
        return exit;
    }

    plot_matrix heights_;
    double level_;
    bit_matrix crossed_along_x_;
    bit_matrix crossed_along_y_;
};

// How far round the border a point on it lies, anticlockwise from the origin: corner k is at k.
double border_position(plot_point point) {
    if (point.y == 0)
        return point.x;
    if (point.x == 1)
        return 1 + point.y;
    return point.y == 1 ? 3 - point.x : 4 - point.y;
}

plot_point square_corner(int index) {
    return {static_cast<double>(corner_offsets[index].x), static_cast<double>(corner_offsets[index].y)};
}

// Joins the ends of a line along the border, going the way that does not pass the origin.
plot_path closed_along_border(plot_path line) {
    if (border_position(line.back()) > border_position(line.front()))
        std::ranges::reverse(line);
    const double from = border_position(line.back());
    const double to = border_position(line.front());
    for (int index = 1; index < cell_sides; ++index) {
        if (from < index && index < to)
            line.push_back(square_corner(index));
    }
    return line;
}

} // namespace

std::vector<double> contour_auto_levels(double minimum, double maximum, int contours) {
    const axis_scale scale = axis_scale_compute(minimum, maximum, contours + 2);
    std::vector<double> levels;
    levels.reserve(static_cast<std::size_t>(scale.grid_count));
    for (int index = 0; index < scale.grid_count; ++index)
        levels.push_back(scale.grid_value(index));
    return levels;
}

std::vector<double> contour_user_levels(double minimum, double maximum, int contours) {
    const int intervals = contours + 1;
    const double negligible = (maximum / 2 - minimum / 2) / intervals / 500;
    std::vector<double> levels;
    for (int index = 0; index <= intervals; ++index) {
        const double level = std::lerp(minimum, maximum, static_cast<double>(index) / intervals);
        levels.push_back(std::abs(level) < negligible ? 0 : level);
    }
    return levels;
}

contour_map::contour_map(const plot_matrix& matrix, bool automatic_levels, int contours)
    : rows_(matrix.rows), cols_(matrix.cols), minimum_(plot_matrix_min(matrix)), maximum_(plot_matrix_max(matrix)) {
    for (const double element : matrix.elements)
        heights_.push_back(contour_normalize(element));
    if (minimum_ == maximum_)
        return;
    levels_ = automatic_levels ? contour_auto_levels(minimum_, maximum_, contours)
                               : contour_user_levels(minimum_, maximum_, contours);
}

double contour_map::contour_normalize(double value) const {
    return axis_range{minimum_, maximum_}.fraction(value);
}

contour_lines contour_map::trace(double level) const {
    // A little below the level, so that elements exactly on it lie clearly above and no line runs through a corner.
    constexpr double nudge = 1e-9;
    const double height = contour_normalize(level) - nudge;
    contour_tracer tracer({heights_, rows_, cols_}, height);
    contour_lines lines;
    lines.open = tracer.contour_trace_border();
    lines.closed = tracer.contour_trace_interior();
    lines.origin_above = heights_.front() >= height;
    return lines;
}

// Crossing any outline changes sides, and none of them holds the origin; so it is the origin that decides whether
// the whole square must be added.
std::vector<plot_path> contour_band_outlines(const contour_lines& lines) {
    std::vector<plot_path> outlines = lines.closed;
    for (const plot_path& line : lines.open)
        outlines.push_back(closed_along_border(line));
    if (lines.origin_above)
        outlines.push_back({square_corner(0), square_corner(1), square_corner(2), square_corner(3)});
    return outlines;
}

} // namespace solvane
