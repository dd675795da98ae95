// Paints surfaces from back to front: as a wire mesh, with hidden lines removed, or shaded.
#include "plots/drawing/graph3d.h"

#include "core/tree/expr_node.h"
#include "plots/drawing/graph_axis.h"
#include "plots/drawing/plot_canvas.h"
#include "plots/geometry/surface_mesh.h"

#include <cmath>

namespace solvane {
namespace {

// Loads a plot's matrix, projects it to a mesh and paints that in layers: the axes behind, the
// cells, then the axes in front with the height axis, and last the border. Nothing is sorted by
// depth here, so mesh.cells must already run from back to front for nearer tiles to cover farther
// ones. An interruption drops the layers in front of the cells but not the border. Without data
// only the title is drawn.
constexpr std::size_t cells_between_polls = 1024;
// Mesh lines are not at full strength, or a fine mesh would blacken the surface.
constexpr double wire_strength = 0.72;
constexpr double shaded_mesh_strength = 0.45;
constexpr int height_axis_offset = 8; // from the corner of the surface that it stands by
constexpr int height_axis_room = height_axis_offset + grfAxis::tick_length + grfAxis::number_gap;

// Height numbers are both measured and drawn through here, so the margin is worked out with the
// same number format. The threshold is one above the usual, which keeps heights in plain digits
// for one more power of ten.
graph_label height_number(double height) {
    constexpr int exponential_threshold = 5;
    return graph_label::number(height, graph_label::usual_precision, exponential_threshold);
}

void view3d_draw_box(plot_canvas& canvas, const surface_mesh& mesh, box_axes axes) {
    const auto draw = [&](bool wanted, plot_point end, bool red) {
        canvas.set_pen(plot_color(red ? color_index::red : color_index::equation));
        if (wanted)
            canvas.line(mesh.origin, end);
    };
    draw(axes.x, mesh.x_end, true);
    draw(axes.y, mesh.y_end, false);
    draw(axes.z, mesh.z_end, false);
}

void draw_height_axis(plot_canvas& canvas, const height_axis& axis, const plot_box& area) {
    const graph_label low = height_number(axis.minimum);
    const graph_label high = height_number(axis.maximum);
    const double x = std::round(axis.low.x) + height_axis_offset;
    canvas.set_pen(plot_color(color_index::equation));
    canvas.rule({x, axis.low.y}, {x, axis.high.y});

    // The numbers give way to each other when the axis is short.
    const double overlap = std::max(low.height() + 2 - std::abs(axis.high.y - axis.low.y), 0.0) / 2;
    // On an axis 10 long, numbers 16 high lack 16 + 2 - 10 = 8, so each moves 4 outward while its
    // tick stays. The high number moves up when its end is the upper one, otherwise down.
    const double outward = axis.high.y <= axis.low.y ? -overlap : overlap;
    const auto draw_end = [&](const graph_label& number, double y, double shift) {
        canvas.rule({x - grfAxis::tick_length, y}, {x + grfAxis::tick_length, y});
        // Near the right edge the number is pulled left to end inside the area, over its tick if
        // need be.
        const double left =
            std::min<double>(x + grfAxis::tick_length + grfAxis::number_gap, area.right - number.width() - 1);
        number.draw(number.right_of({left, y + shift}));
    };
    draw_end(high, axis.high.y, outward);
    draw_end(low, axis.low.y, -outward);
}

// False when the user interrupted.
bool draw_cells(plot_canvas& canvas, const surface_mesh& mesh, const surface_format& format) {
    // Shading and hide_lines together choose the look. A white surface gets lines alone or, with
    // hide_lines, lines over paper tiles that cover what lies behind; a shaded one gets tiles with
    // lines or, with hide_lines, tiles alone.
    const bool shaded = format.shading != plot_shading::white;
    const bool outlined = !(shaded && format.hide_lines);
    const platform::color paper = paper_color();
    const platform::color ink = plot_color(color_index::equation);
    std::size_t drawn = 0;
    for (const surface_cell& cell : mesh.cells) {
        const auto corners = std::span(cell.corners).first(static_cast<std::size_t>(mesh.corner_count));
        const platform::color ground = shaded ? shade_color(cell.shade, format.shading == plot_shading::gray) : paper;
        if (shaded || format.hide_lines)
            canvas.fill_tile(corners, ground);
        if (outlined) {
            canvas.set_fine_pen(mixed(ground, ink, shaded ? shaded_mesh_strength : wire_strength));
            canvas.outline(corners);
        }
        if (++drawn % cells_between_polls == 0 && drawing_interrupted())
            return false;
    }
    return true;
}

void draw_mesh(const surface_mesh& mesh, const surface_format& format, const plot_box& area) {
    plot_canvas canvas;
    canvas.clip(area);
    if (format.show_axes)
        view3d_draw_box(canvas, mesh, mesh.behind);
    if (draw_cells(canvas, mesh, format) && format.show_axes) {
        view3d_draw_box(canvas, mesh, mesh.in_front);
        if (mesh.heights)
            draw_height_axis(canvas, *mesh.heights, area);
    }
}

void render_surface(const surface_mesh& mesh, const surface_format& format, const plot_box& area) {
    draw_mesh(mesh, format, area);
    // The mesh's canvas and its clip are gone by now; this one puts the border over the cells,
    // also after an interrupted mesh.
    plot_canvas canvas;
    canvas.set_pen(plot_color(color_index::equation));
    if (format.show_border)
        canvas.frame(area);
}

// The part of the area that is left for the surface beside the numbers of its height axis.
plot_box area_beside_numbers(const plot_matrix& matrix, plot_box area) {
    const int widest =
        std::max(height_number(plot_matrix_min(matrix)).width(), height_number(plot_matrix_max(matrix)).width());
    const int margin = std::max(6 * measure_plot_font().char_width, widest + height_axis_room);
    // At most half of the width is given up: in an area 60 wide, a margin of 48 takes only 30.
    area.right -= std::min(margin, area.width() / 2);
    return area;
}

} // namespace

void surfGraph::draw() const {
    draw_title();
    const std::optional<plot_matrix> matrix = load_data();
    if (!matrix)
        return;
    const surface_format format = read_surface_format(plot_->text);
    const plot_box area = plot_area();
    const plot_box fitted = format.show_axes ? area_beside_numbers(*matrix, area) : area;
    // Only the projection uses the narrowed area; the clip and the border keep the whole one, so
    // that the height numbers fall within them.
    render_surface(project_surface(*matrix, format, fitted), format, area);
}

void paramGraph::draw() const {
    draw_title();
    const std::optional<plot_matrix> matrix = load_data();
    if (!matrix)
        return;
    const surface_format format = read_surface_format(plot_->text);
    render_surface(project_parametric_surface(*matrix, format, plot_area()), format, plot_area());
}

} // namespace solvane
