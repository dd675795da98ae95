// Follows the mouse in the edited plot for the zoom and crosshair dialogs. The rubber band and the crosshair are
// inverted onto the window; the last one stays until the plot is painted again.
#include "plots/plot_tracking.h"

#include "core/base/status_bar.h"
#include "core/base/text.h"
#include "core/documents/grid.h"
#include "core/regions/region.h"
#include "core/regions/selection.h"
#include "core/tree/eqn_region.h"
#include "equation/edit/editor_state.h"
#include "plots/drawing/graph2d.h"
#include "plots/plot_tools.h"
#include "resources/message.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace solvane {
namespace {

// Turns presses, moves and releases into a drag that lives from one press to the next event that
// is not a move. A press repaints the plot, takes its mapping in document coordinates and starts
// the drag; each move then erases the old outline, inverts the new one and reports to the zoom or
// crosshair listener. The mapping is fixed for the whole drag, so positions convert to axis values
// without asking the plot again. Zooming takes precedence over the crosshair when a zoom dialog is
// open.
constexpr int widest_readout = 16;
constexpr double full_turn_degrees = 360;

// From a press to its release. Positions are in document coordinates.
struct plot_drag {
    plot_mapping mapping;
    bool zooming = false;
    plot_point anchor;
    std::optional<plot_point> shown; // where the outline is on the screen
};

struct plot_tracking_state {
    std::function<void(const std::optional<zoom_limits>&)> zoom_listener;
    std::array<std::function<void(const crosshair_readout&)>, 2> crosshair_listeners;
    std::optional<plot_drag> drag;
};

plot_tracking_state state;

double distance_from_centre(const plot_box& box, plot_point point) {
    return std::hypot(point.x - box.centre().x, point.y - box.centre().y);
}

// Rows grow downwards, so the vertical difference is reversed to make angles run counterclockwise
// from the right.
double angle_from_centre(const plot_box& box, plot_point point) {
    return std::atan2(box.centre().y - point.y, point.x - box.centre().x);
}

int pixel_radius(const plot_box& box, plot_point point) {
    // In a box 200 wide, a pointer 130 from the centre gives 100, the rim.
    return std::min(clamp_to_drawing_range(distance_from_centre(box, point)), box.width() / 2);
}

bool is_inside(const plot_mapping& mapping, plot_point point) {
    const plot_box& box = mapping.box;
    const int radius = box.width() / 2;
    // Rounding lets a press count as inside when it is less than half a pixel beyond the rim.
    return mapping.polar ? std::round(distance_from_centre(box, point)) <= radius : box.contains(point);
}

// A point outside a polar plot stays where it is: only its direction and its capped radius are used.
plot_point kept_inside(const plot_mapping& mapping, plot_point point) {
    const plot_box& box = mapping.box;
    if (mapping.polar)
        return point;
    return {std::clamp<double>(point.x, box.left, box.right), std::clamp<double>(point.y, box.top, box.bottom)};
}

double x_value(const plot_mapping& mapping, plot_point point) {
    return mapping.x.value_at((point.x - mapping.box.left) / mapping.box.width());
}

double y_value(const plot_mapping& mapping, plot_point point) {
    // Measured from the bottom edge, as axis values rise while rows fall: in a box from 100 to
    // 300, row 250 is the fraction 0.25.
    return mapping.y.value_at((mapping.box.bottom - point.y) / mapping.box.height());
}

double radius_value(const plot_mapping& mapping, plot_point point) {
    return mapping.y.value_at(pixel_radius(mapping.box, point) / (mapping.box.width() / 2.0));
}

// Inverting twice restores the pixels, so the same drag and point must give exactly the same
// shapes on both calls. Anything drawn here may depend on nothing else that changes during a drag.
void invert_outline(const plot_drag& drag, plot_point point) {
    const plot_box& box = drag.mapping.box;
    const auto whole = [](double coordinate) { return static_cast<int>(std::lround(coordinate)); };
    const int x = whole(point.x);
    const int y = whole(point.y);
    if (drag.mapping.polar) {
        const int centre_x = whole(box.centre().x);
        const int centre_y = whole(box.centre().y);
        const int radius = pixel_radius(box, point);
        const plot_point rim = point_on_circle(box.centre(), box.width() / 2.0, angle_from_centre(box, point));
        xor_ellipse_doc(centre_x - radius, centre_y - radius, centre_x + radius + 1, centre_y + radius + 1);
        // The crosshair adds a ray from the centre to the rim; a zoom needs only the circle,
        // because it sets the radius alone.
        if (!drag.zooming)
            xor_line_doc(centre_x, centre_y, whole(rim.x), whole(rim.y));
    } else if (drag.zooming) {
        xor_rect_doc(whole(drag.anchor.x), whole(drag.anchor.y), x, y);
    } else {
        xor_line_doc(x, box.top, x, box.bottom);
        xor_line_doc(box.left, y, box.right, y);
    }
}

std::optional<zoom_limits> limits_under(const plot_drag& drag, plot_point point) {
    const plot_mapping& mapping = drag.mapping;
    if (mapping.polar) {
        // At the centre the circle has no size, so there is no limit to report.
        if (pixel_radius(mapping.box, point) == 0)
            return std::nullopt;
        return zoom_limits{.y_maximum = radius_value(mapping, point)};
    }
    // A rectangle without width or height would give an axis equal limits.
    if (point.x == drag.anchor.x || point.y == drag.anchor.y)
        return std::nullopt;
    // Sorts the corners so that a drag may go in any direction. From (120, 80) to (60, 200), low
    // is (60, 200) and high is (120, 80): the larger row belongs to the smaller y value.
    const plot_point low{std::min(point.x, drag.anchor.x), std::max(point.y, drag.anchor.y)};
    const plot_point high{std::max(point.x, drag.anchor.x), std::min(point.y, drag.anchor.y)};
    return zoom_limits{x_value(mapping, low), y_value(mapping, low), x_value(mapping, high), y_value(mapping, high)};
}

void report_limits(const std::optional<zoom_limits>& limits) {
    // The pending zoom is stored even when nobody listens, and before the listener is told.
    set_pending_zoom(limits);
    if (state.zoom_listener)
        state.zoom_listener(limits);
}

std::string readout_text(double value, const axis_range& range, int pixels) {
    // One is added because n pixel steps have n + 1 positions; it also keeps the logarithm's
    // argument above zero for an extent of zero.
    return format_text("%*lG", readout_number_width(range.upper - range.lower, pixels + 1), value);
}

crosshair_readout readout_at(const plot_mapping& mapping, plot_point point) {
    const plot_box& box = mapping.box;
    if (!mapping.polar) {
        return {readout_text(x_value(mapping, point), mapping.x, box.width()),
                readout_text(y_value(mapping, point), mapping.y, box.height())};
    }
    const double degrees = angle_from_centre(box, point) * full_turn_degrees / (2 * std::numbers::pi);
    // The arctangent gives -180 to 180 degrees. Adding a turn and taking the remainder maps -90 to
    // 270 and leaves 45 at 45.
    return {readout_text(radius_value(mapping, point), mapping.y, box.width() / 2),
            format_text("%.1f", std::fmod(degrees + full_turn_degrees, full_turn_degrees))};
}

const std::function<void(const crosshair_readout&)>& crosshair_listener(plot_kind kind) {
    return state.crosshair_listeners[static_cast<std::size_t>(kind)];
}

void follow(plot_drag& drag, plot_point pointer) {
    const plot_point point = kept_inside(drag.mapping, pointer);
    // The old outline goes first, at the very point where it was drawn; nothing is shown yet on
    // the first call of a drag.
    if (drag.shown)
        invert_outline(drag, *drag.shown);
    invert_outline(drag, point);
    drag.shown = point;
    if (drag.zooming)
        report_limits(limits_under(drag, point));
    else if (const auto& listener = crosshair_listener(drag.mapping.polar ? plot_kind::polar : plot_kind::xy))
        listener(readout_at(drag.mapping, point));
}

std::optional<plot_mapping> mapping_in_document(expr_node* plot) {
    const eqn_region* equation = eqn_editor.edited_equation;
    if (!equation->flags.calculated || equation->region == nullptr)
        return std::nullopt;
    std::optional<plot_mapping> mapping = grfGraph2D::make(plot)->mapping();
    if (mapping) {
        // The layout box is relative to the equation's region, while the mouse speaks in document
        // coordinates, so all four edges are shifted by the region's anchor.
        const sheet_point anchor = anchor_point(equation->region->bounds);
        const plot_box& box = mapping->box;
        mapping->box = {box.left + anchor.column, box.top + anchor.row, box.right + anchor.column,
                        box.bottom + anchor.row};
    }
    return mapping;
}

void begin_drag(expr_node* plot, plot_point point) {
    const plot_format& format = plot_format_of_region(plot);
    const bool zooming = zoom_dialog_open();
    if (!zooming && !crosshair_listener(format.kind))
        return;
    // Repainting removes the outline left by the previous drag. It has to precede the first
    // inversion, which would otherwise be painted over, and the mapping, which is taken from the
    // new layout.
    redraw_current_plot();
    // Clears the limits of the previous drag, so they do not survive a press that is then refused
    // or falls outside the plot.
    if (zooming)
        report_limits(std::nullopt);
    if (zooming && (format.first_axis.log_scale || format.second_axis.log_scale)) {
        status_show_message(message::cannot_zoom_plot);
        return;
    }
    const std::optional<plot_mapping> mapping = mapping_in_document(plot);
    if (!mapping || !is_inside(*mapping, point))
        return;
    // The outline position starts empty, which tells the first follow that there is nothing to
    // erase.
    state.drag = {*mapping, zooming, point, std::nullopt};
    follow(*state.drag, point);
}

} // namespace

void set_zoom_listener(std::function<void(const std::optional<zoom_limits>&)> listener) {
    state.zoom_listener = std::move(listener);
    // A drag begun for the former listener ends here; moves are ignored until the next press.
    state.drag.reset();
}

void set_crosshair_listener(plot_kind kind, std::function<void(const crosshair_readout&)> listener) {
    state.crosshair_listeners[static_cast<std::size_t>(kind)] = std::move(listener);
    state.drag.reset();
}

int readout_number_width(double span, int pixels) {
    const int decimals = tick_label_decimals(axis_nice_step(std::abs(span), true));
    // For two decimals and 301 positions the logarithm is about 2.48, rounded up to 3, so the
    // field is 5 wide.
    return std::min(decimals + static_cast<int>(std::ceil(std::log10(pixels))), widest_readout);
}

void plot_zoom_track_mouse(plot_mouse_event event, int x, int y) {
    const plot_point point{static_cast<double>(x), static_cast<double>(y)};
    expr_node* plot = edited_plot();
    // A release ends the drag without using its own position, so the last move's report stands. A
    // press also discards any drag whose release never arrived.
    if (event != plot_mouse_event::move || plot == nullptr)
        state.drag.reset();
    // The cursor must be on the plot's own node, not on one of its operands.
    if (plot == nullptr || eqn_editor.cursorBoxNode != plot)
        return;
    if (event == plot_mouse_event::down)
        begin_drag(plot, point);
    else if (state.drag)
        follow(*state.drag, point);
}

} // namespace solvane
