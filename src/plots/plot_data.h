// What the evaluation of an X-Y or polar plot leaves on its node: the points of each trace, their
// ranges, and the values of the limits and markers.
#pragma once

#include <array>
#include <cstddef>
#include <vector>

namespace solvane {

struct data_point {
    double x = 0; // or the angle
    double y = 0; // or the radius
};

struct plot_axis_data {
    int expression_count = 0;
    double minimum = 0; // of the points; for a radius, of its magnitude
    double maximum = 0;
    double upper = 0; // typed limits are filled in by eval_plot_limits
    double lower = 0;
    bool upper_automatic = true;
    bool lower_automatic = true;
    std::array<double, 2> markers{}; // filled in by eval_plot_limits
};

struct plot_data {
    plot_axis_data x;
    plot_axis_data y;
    std::vector<std::vector<data_point>> traces;
    std::size_t stored_values = 0; // counts toward the limit behind "too many points"
};

// Gives back what prepare_plot_node made. Null is ignored.
void free_plot_data(plot_data* data);

} // namespace solvane
