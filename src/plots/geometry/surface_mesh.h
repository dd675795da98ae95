// Turns the matrix of a surface plot, or the three of a parametric one, into flat shapes in the order of painting.
#pragma once

#include "plots/geometry/plot_matrix.h"
#include "plots/geometry/view3d.h"

#include <array>
#include <optional>
#include <vector>

namespace solvane {

struct surface_format;

struct surface_cell {
    std::array<plot_point, 4> corners;
    double shade = 0; // 0 to 1
    double depth = 0;
};

// The upright at the right of a surface, numbered at its ends.
struct height_axis {
    plot_point low;
    plot_point high;
    double minimum = 0;
    double maximum = 0;
};

struct surface_mesh {
    std::vector<surface_cell> cells; // from back to front
    int corner_count = 4;            // or 3: each cell is the triangle of its first corners

    // The least corner of the data's box, the far ends of its three edges, and when to draw which.
    plot_point origin;
    plot_point x_end;
    plot_point y_end;
    plot_point z_end;
    box_axes behind;
    box_axes in_front;

    std::optional<height_axis> heights;
};

// A height field shaded by height, fitted to the area.
[[nodiscard]] surface_mesh project_surface(const plot_matrix& matrix, const surface_format& format,
                                           const plot_box& area);

// The matrix stacks X, Y and Z. The cells are shaded by the light; there are none when all points coincide.
[[nodiscard]] surface_mesh project_parametric_surface(const plot_matrix& matrix, const surface_format& format,
                                                      const plot_box& area);

struct rgb_fractions {
    double red = 0;
    double green = 0;
    double blue = 0;
};

// The colour of a shade from 0 to 1: from violet through green to red, or from black to white.
[[nodiscard]] rgb_fractions hsv_to_rgb(double shade, double saturation, double value, bool grey);

} // namespace solvane
