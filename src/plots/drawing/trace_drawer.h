// Draws the traces of X-Y and polar plots, and the samples by which the legend tells them apart.
#pragma once

#include "plots/geometry/axis_scale.h"
#include "plots/geometry/plot_point.h"
#include "plots/plot_data.h"
#include "plots/plot_format.h"

namespace solvane {

class plot_canvas;

// Where values lie in a plot box.
struct plot_mapping {
    plot_box box;
    axis_range x; // not used by a polar plot
    axis_range y; // or the radius
    bool polar = false;

    [[nodiscard]] plot_point trace_point_to_pixel(data_point point) const;

    // Of a polar plot, in pixels; negative for a point on the far side of the centre.
    [[nodiscard]] double pixel_radius(double radius) const;
};

// Whether every error trace has the trace after it as its partner, with a point for each of its own.
[[nodiscard]] bool error_traces_paired(const plot_data& data, const plot_format& format);

class grfPlot2D {
public:
    grfPlot2D(plot_canvas& canvas, const plot_mapping& mapping) : canvas_(canvas), mapping_(mapping) {}

    // Error traces must be paired.
    void draw_traces(const plot_data& data, const plot_format& format);

private:
    using points = std::span<const data_point>;

    [[nodiscard]] plot_path pixels(points trace) const;
    [[nodiscard]] bool shows(plot_point point) const;
    void draw_trace(points trace, const trace_format& format);
    void draw_clipped(std::span<const plot_point> path);
    void draw_marks(const plot_path& path, const trace_format& format);
    void draw_inside_runs(const plot_path& path);
    void draw_bars(const plot_path& path);
    void draw_steps(const plot_path& path);
    void draw_polar_steps(points trace);
    void draw_error_bars(points first, points second);

    plot_canvas& canvas_;
    plot_mapping mapping_;
};

// A sample of the trace, `width` long from `start`.
void draw_trace_sample(plot_canvas& canvas, const trace_format& format, plot_point start, int width);

} // namespace solvane
