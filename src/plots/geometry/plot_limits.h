// The limits between which an X-Y or polar plot is drawn, from its data, its typed limits and its format.
#pragma once

#include "plots/geometry/axis_scale.h"

#include <optional>

namespace solvane {

struct axis_format;
struct plot_axis_data;

struct scaled_axis {
    axis_range range;
    axis_ticks ticks;
};

// Nothing when there is no such axis: it has no width, or it is logarithmic and something on it is not positive.
[[nodiscard]] std::optional<scaled_axis> scale_xy_axis(const plot_axis_data& data, const axis_format& format,
                                                       int pixels);

// From the centre to the rim. Nothing when the limits are in the wrong order, or as above.
[[nodiscard]] std::optional<scaled_axis> scale_radial_axis(const plot_axis_data& data, const axis_format& format);

// From 0 to 360 degrees.
[[nodiscard]] scaled_axis scale_angular_axis(const axis_format& format);

} // namespace solvane
