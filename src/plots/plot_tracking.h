// What the mouse tells the zoom and crosshair dialogs while it is dragged in a plot.
#pragma once

#include "plots/plot_format.h"
#include "plots/plot_zoom.h"

#include <functional>
#include <string>

namespace solvane {

// x and y, or the radius and the angle in degrees, as they are shown.
struct crosshair_readout {
    std::string first;
    std::string second;
};

// Hears of the limits under the drag; of nothing when it encloses nothing. An empty function hears nothing.
void set_zoom_listener(std::function<void(const std::optional<zoom_limits>&)> listener);
void set_crosshair_listener(plot_kind kind, std::function<void(const crosshair_readout&)> listener);

// The width of a readout's field, for an axis that has this span over so many pixels.
[[nodiscard]] int readout_number_width(double span, int pixels);

} // namespace solvane
