// Projects and sorts the cells of surfaces. Data are brought to a size near 1 first, so that nothing overflows.
#include "plots/geometry/surface_mesh.h"

#include "plots/geometry/axis_scale.h"
#include "plots/plot3d_format.h"

#include <cmath>
#include <limits>

namespace solvane {
namespace {

constexpr double surface_fill = 0.9;       // of the plot area
constexpr double room_for_the_box = 0.707; // what is left of a parametric surface when its axes are shown
constexpr double box_clearance = 0.95;     // of the room that the box of a parametric surface may fill

using cell_corners = std::array<vector3, 4>;

vector3 middle_of(const cell_corners& corners) {
    return (corners[0] + corners[1] + corners[2] + corners[3]) / 4;
}

surface_cell project_cell(const view3d& view, const cell_corners& corners, double shade, double depth) {
    surface_cell cell{{}, std::clamp(shade, 0.0, 1.0), depth};
    std::ranges::transform(corners, cell.corners.begin(), [&](const vector3& corner) { return view.project(corner); });
    return cell;
}

void finish_mesh(surface_mesh& mesh, const view3d& view, const vector3& least, const vector3& most) {
    std::ranges::stable_sort(mesh.cells, {}, &surface_cell::depth);
    mesh.origin = view.project(least);
    mesh.x_end = view.project({most.x, least.y, least.z});
    mesh.y_end = view.project({least.x, most.y, least.z});
    mesh.z_end = view.project({least.x, least.y, most.z});
    mesh.behind = view.axes_behind();
    mesh.in_front = view.axes_in_front();
}

// A constant surface lies at one end of a range made for it.
axis_range height_range(const plot_matrix& matrix) {
    const double least = plot_matrix_min(matrix);
    const double most = plot_matrix_max(matrix);
    if (least != most)
        return {least, most};
    const double made = least * 1.1 + 1;
    return {least, std::abs(made - least) > 1e-6 && std::isfinite(made) ? made : least * 0.9};
}

// The points of a parametric surface, centred on their centroid and with the farthest at distance 1.
std::vector<vector3> centred_points(const plot_matrix& matrix, int rows) {
    const double magnitude = std::max(std::abs(plot_matrix_min(matrix)), std::abs(plot_matrix_max(matrix)));
    if (magnitude == 0)
        return {};
    std::vector<vector3> points;
    for (int col = 0; col < matrix.cols; ++col) {
        for (int row = 0; row < rows; ++row) {
            const vector3 point{matrix.at(row, col), matrix.at(rows + row, col), matrix.at(2 * rows + row, col)};
            points.push_back(point / magnitude);
        }
    }
    // Measured from the first point, so that points which coincide have exactly no distance.
    const vector3 first = points.front();
    vector3 sum;
    for (vector3& point : points) {
        point = point - first;
        sum = sum + point;
    }
    const vector3 centroid = sum / static_cast<double>(points.size());
    double reach = 0;
    for (const vector3& point : points)
        reach = std::max(reach, length(point - centroid));
    if (reach == 0)
        return {};
    for (vector3& point : points)
        point = (point - centroid) / reach;
    return points;
}

// The largest scale at which the corners of a box lie inside the area, when the view is centred on it.
double scale_fitting_box(view3d view, const vector3& least, const vector3& most, const plot_box& area) {
    constexpr int box_corners = 8;
    view.place({0, 0}, 1, 1);
    double across = 0;
    double down = 0;
    for (int corner = 0; corner < box_corners; ++corner) {
        const plot_point at =
            view.project({corner & 1 ? most.x : least.x, corner & 2 ? most.y : least.y, corner & 4 ? most.z : least.z});
        across = std::max(across, std::abs(at.x));
        down = std::max(down, std::abs(at.y));
    }
    const double widest = std::numeric_limits<double>::max();
    return std::min(across > 0 ? area.width() / 2.0 / across : widest, down > 0 ? area.height() / 2.0 / down : widest);
}

double lit_shade(const cell_corners& corners, const vector3& light) {
    const vector3 normal = cross(corners[0] - corners[2], corners[1] - corners[3]);
    const double size = length(normal);
    return size == 0 ? 0 : -dot(normal, light) / size;
}

} // namespace

surface_mesh project_surface(const plot_matrix& matrix, const surface_format& format, const plot_box& area) {
    // A patch is a flat tile for one element; a cell of the mesh joins four.
    const int reach = format.patch ? 0 : 1;
    const int rows = matrix.rows - reach;
    const int cols = matrix.cols - reach;
    const axis_range heights = height_range(matrix);

    // The view is fitted to a relief as tall as the grid's diagonal; the vertical scale then stretches it.
    const vector3 sides{static_cast<double>(matrix.cols), static_cast<double>(matrix.rows),
                        std::hypot(matrix.cols, matrix.rows)};
    view3d view(format.rotation, format.tilt);
    view.place(area.centre(), surface_fill * area.width() / view.projected_width(sides),
               surface_fill * area.height() / view.projected_height(sides));
    const vector3 most{cols / 2.0, rows / 2.0, sides.z * format.vertical_scale / 100 / 2};
    const vector3 least = vector3{} - most;

    // The cells of a mesh are ordered by the ground plan alone; tiles hide each other by height too.
    surface_mesh mesh;
    mesh.cells.reserve(static_cast<std::size_t>(rows) * cols);
    for (int col = 0; col < cols; ++col) {
        for (int row = 0; row < rows; ++row) {
            double shade = 0;
            const auto corner = [&](int down, int along) {
                const double fraction = heights.fraction(matrix.at(row + down * reach, col + along * reach));
                shade += fraction / 4;
                return vector3{least.x + col + along, least.y + row + down, std::lerp(least.z, most.z, fraction)};
            };
            const cell_corners corners{corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)};
            const vector3 middle = middle_of(corners);
            const double depth = view.depth({middle.x, middle.y, format.patch ? middle.z : 0});
            mesh.cells.push_back(project_cell(view, corners, shade, depth));
        }
    }
    finish_mesh(mesh, view, least, most);

    const int quadrant = view.rotation_quadrant();
    const double x = quadrant == 0 || quadrant == 3 ? most.x : least.x;
    const double y = quadrant < 2 ? least.y : most.y;
    mesh.heights = {view.project({x, y, least.z}), view.project({x, y, most.z}), heights.lower, heights.upper};
    return mesh;
}

surface_mesh project_parametric_surface(const plot_matrix& matrix, const surface_format& format, const plot_box& area) {
    const int rows = matrix.rows / 3;
    const std::vector<vector3> points = centred_points(matrix, rows);
    surface_mesh mesh;
    if (points.empty())
        return mesh;

    vector3 least;
    vector3 most;
    for (const vector3& point : points) {
        least = {std::min(least.x, point.x), std::min(least.y, point.y), std::min(least.z, point.z)};
        most = {std::max(most.x, point.x), std::max(most.y, point.y), std::max(most.z, point.z)};
    }

    // Some views of the box need more room than its share leaves it.
    view3d view(format.rotation, format.tilt);
    double scale = std::min(area.width(), area.height()) / 2.0;
    if (format.show_axes)
        scale = std::min(scale * room_for_the_box, box_clearance * scale_fitting_box(view, least, most, area));
    view.place(area.centre(), scale, scale);
    const vector3 light = light_direction(format.light_azimuth, format.light_elevation);
    const auto at = [&](int row, int col) { return points[static_cast<std::size_t>(col) * rows + row]; };

    mesh.corner_count = format.patch ? 3 : 4;
    for (int col = 0; col + 1 < matrix.cols; ++col) {
        for (int row = 0; row + 1 < rows; ++row) {
            const cell_corners corners{at(row, col), at(row + 1, col), at(row + 1, col + 1), at(row, col + 1)};
            const double depth = view.depth(middle_of(corners));
            mesh.cells.push_back(project_cell(view, corners, lit_shade(corners, light), depth));
        }
    }

    finish_mesh(mesh, view, least, most);
    return mesh;
}

rgb_fractions hsv_to_rgb(double shade, double saturation, double value, bool grey) {
    shade = std::clamp(shade, 0.0, 1.0);
    if (grey)
        return {shade, shade, shade};
    const double hue = 4.6 - 4.55 * shade; // in sixths of the colour circle
    const double part = hue - std::floor(hue);
    const double low = value * (1 - saturation);
    const double falling = value * (1 - saturation * part);
    const double rising = value * (1 - saturation * (1 - part));
    const std::array<rgb_fractions, 5> sixths{{
        {value, rising, low},
        {falling, value, low},
        {low, value, rising},
        {low, falling, value},
        {rising, low, value},
    }};
    return sixths[static_cast<std::size_t>(hue)];
}

} // namespace solvane
