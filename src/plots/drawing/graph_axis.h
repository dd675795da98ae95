// One axis of an X-Y, polar or contour plot: its grid lines or tick marks, and its numbers.
#pragma once

#include "graphics/draw/colors.h"
#include "plots/drawing/graph_label.h"
#include "plots/geometry/plot_limits.h"

#include <optional>
#include <vector>

namespace solvane {

class plot_canvas;

enum class axis_kind { horizontal, vertical, radial, angular };

struct axis_style {
    bool grid_lines = false;
    bool numbered = true;
    bool ticks_outside = false; // on the numbered side only, rather than inside on both
    color_index grid_color = color_index::green;
};

class grfAxis {
public:
    static constexpr int tick_length = 4;
    static constexpr int number_gap = 4; // between a number and the box, or the end of its tick

    grfAxis(axis_kind kind, scaled_axis scale, const axis_style& style);

    [[nodiscard]] const axis_range& range() const { return scale_.range; }
    [[nodiscard]] int tick_count() const { return static_cast<int>(scale_.ticks.main.size()); }

    // 0 when the axis is not numbered.
    [[nodiscard]] int widest_axis_number() const;
    [[nodiscard]] int tallest_axis_number() const;
    // How far a power of ten stands above the digits of the numbers.
    [[nodiscard]] int highest_power() const;

    // The circle of a radial or an angular axis is the one inside the box.
    void display_grid(plot_canvas& canvas, const plot_box& box) const;
    // Leaves out as many as it must to keep them apart, and keeps them between the sides of `room`.
    void draw_numbers(const plot_box& box, const plot_box& room) const;

private:
    [[nodiscard]] double length(const plot_box& box) const;
    [[nodiscard]] std::size_t label_step(const plot_box& box) const;
    // How far above the centre the digits of a number of a radial axis stand: level with its tick, within a pixel.
    // None when the number cannot stand whole inside the rim there.
    [[nodiscard]] std::optional<double> radial_height(const graph_label& number, double fraction,
                                                      const plot_box& box) const;
    // How many numbers of a radial axis, from the centre out, stand inside the rim and apart at this step.
    [[nodiscard]] std::size_t radial_step(std::size_t usual, const plot_box& box) const;
    [[nodiscard]] std::size_t radial_numbers_shown(std::size_t step, const plot_box& box) const;
    [[nodiscard]] int number_distance() const;
    [[nodiscard]] std::optional<plot_box> number_place(const graph_label& number, double fraction,
                                                       const plot_box& box) const;
    void draw_grid_line(plot_canvas& canvas, const plot_box& box, double fraction) const;
    void draw_tick(plot_canvas& canvas, const plot_box& box, double fraction) const;
    void draw_subdivisions(plot_canvas& canvas, const plot_box& box) const;

    axis_kind kind_;
    scaled_axis scale_;
    axis_style style_;
    std::vector<graph_label> numbers_;
};

} // namespace solvane
