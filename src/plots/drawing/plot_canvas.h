// Draws the lines and areas of a plot on the current target, between the pixels where that looks better.
// Coordinates are the region's: the draw origin is added.
#pragma once

#include "graphics/draw/draw_state.h"
#include "platform/surface.h"
#include "plots/geometry/plot_point.h"

namespace solvane {

// The colour in which the target shows an entry of the colour table.
[[nodiscard]] platform::color plot_color(color_index index);

// The ink laid thinly over a ground, for lines that must not compete with the data: 0 is the ground, 1 the ink.
[[nodiscard]] platform::color mixed(platform::color ground, platform::color ink, double strength);

[[nodiscard]] platform::color paper_color();

// The colour of a height or a lighting from 0 to 1, in the spectrum or in grey.
[[nodiscard]] platform::color shade_color(double shade, bool grey);

// The target's state and clipping are put back when the canvas goes.
class plot_canvas {
public:
    plot_canvas();

    void set_pen(platform::color color, line_style style = line_style::solid);
    // Solid, and the thinnest that the target has.
    void set_fine_pen(platform::color color);
    void clip(const plot_box& area, platform::clip_shape shape = platform::clip_shape::rectangle);

    // On whole pixels, so that it is sharp when level or upright.
    void rule(plot_point from, plot_point to);
    void frame(const plot_box& area);

    void line(plot_point from, plot_point to);
    void path(std::span<const plot_point> points);
    void outline(std::span<const plot_point> corners);
    void circle(plot_point centre, double radius);
    void dot(plot_point centre, platform::color color);

    // Neighbouring tiles meet without a seam.
    void fill_tile(std::span<const plot_point> corners, platform::color color);
    // By the even-odd rule, with smooth edges.
    void fill_outlines(std::span<const plot_path> outlines, platform::color color);
    void fill_box(const plot_box& area, platform::color color);

private:
    [[nodiscard]] platform::point pixel(plot_point point) const;
    [[nodiscard]] platform::rect pixels(const plot_box& area) const;
    [[nodiscard]] std::vector<platform::fine_point> placed(std::span<const plot_point> points) const;
    platform::surface& with_pen();

    platform::surface& target_;
    platform::saved_state saved_;
    plot_point origin_;
    platform::pen pen_;
};

} // namespace solvane
