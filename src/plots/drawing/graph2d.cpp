// Draws X-Y and polar plots.
#include "plots/drawing/graph2d.h"

#include "core/base/status_bar.h"
#include "core/tree/eqn_region.h"
#include "core/tree/expr_node.h"
#include "equation/layout/paint.h"
#include "eval/binding/lists.h"
#include "eval/values/eval_errors.h"
#include "plots/drawing/plot_canvas.h"
#include "resources/message.h"

#include <algorithm>

namespace solvane {
namespace {

// Traces may cover the frame, so that a line along a limit is not cut in half.
constexpr int trace_overhang = 1;

// False, after saying so, for a marker that lies beyond the limits.
bool check_marker(const axis_range& range, double value) {
    if (range.holds(value))
        return true;
    status_show_message(message::marker_outside_plot);
    return false;
}

std::optional<grfAxis> make_axis(axis_kind kind, std::optional<scaled_axis> scale, const axis_format& format,
                                 color_index grid_color) {
    // A scale that could not be made becomes a missing axis, which undrawable_list later turns
    // into an error on the list at fault.
    if (!scale)
        return std::nullopt;
    return grfAxis(kind, std::move(*scale),
                   {.grid_lines = format.grid_lines, .numbered = format.numbered, .grid_color = grid_color});
}

} // namespace

std::unique_ptr<grfGraph2D> grfGraph2D::make(expr_node* plot) {
    if (plot_format_of_region(plot).kind == plot_kind::polar)
        return std::make_unique<polarGraph>(plot);
    return std::make_unique<xyGraph>(plot);
}

grfGraph2D::grfGraph2D(expr_node* plot)
    : format_(plot_format_of_region(plot)), plot_(plot), nodes_(plot2d_axis_nodes(plot)), font_(measure_plot_font()) {
    // A polar plot gets no axis labels, whatever its format says.
    const auto labelled = [this](const axis_format& axis) {
        return !is_polar() && axis.show_label && !axis.label.empty();
    };
    if (format_.title_flags.show && !format_.title.empty())
        title_ = graph_label::title(format_.title);
    if (labelled(format_.first_axis))
        x_label_ = graph_label::small_text(format_.first_axis.label);
    if (labelled(format_.second_axis))
        y_label_ = graph_label::rotated_text(format_.second_axis.label);
}

int grfGraph2D::trace_count() const {
    return std::min(count_list_items(nodes_.y.list), max_plot_traces);
}

// Makes the axes anew on each success. On failure the axes are left as they were, so callers must
// look at the result before they use them.
bool grfGraph2D::load_data() {
    const plot_data* data = plot_data_of(plot_);
    if (data == nullptr || data->traces.empty() || shows_error())
        return false;
    make_axes(*data);
    return true;
}

// Builds the mapping from the same box and ranges as draw, so that places worked out from it agree
// with what is painted.
std::optional<plot_mapping> grfGraph2D::mapping() {
    if (!load_data() || !x_axis_ || !y_axis_)
        return std::nullopt;
    return plot_mapping{compute_box(), x_axis_->range(), y_axis_->range(), is_polar()};
}

// The list to blame, or null when all can be drawn. The x axis is tested first, so it is blamed
// when both are missing; the y list also answers for error bars that lack a partner. Call it after
// load_data has succeeded, since it reads the plot's data.
expr_node* grfGraph2D::undrawable_list() const {
    if (!x_axis_)
        return nodes_.x.list;
    return y_axis_ && error_traces_paired(*plot_data_of(plot_), format_) ? nullptr : nodes_.y.list;
}

void grfGraph2D::draw(eqn_region* region) {
    const plot_box box = compute_box();
    // A region that is not calculated, or has no data, still gets its labels and its frame.
    if (region->flags.calculated && load_data()) {
        if (expr_node* list = undrawable_list()) {
            // The error takes the place of the contents, and the repaint is requested because this
            // pass is already under way.
            set_eval_error(region, list, message::domain_error);
            request_region_repaint();
        } else {
            // Both axes exist here, as undrawable_list returned null.
            draw_contents({box, x_axis_->range(), y_axis_->range(), is_polar()});
            draw_trace_legend(box);
        }
    }
    draw_labels(box);
    plot_canvas canvas;
    canvas.set_pen(plot_color(color_index::equation));
    draw_frame(canvas, box);
}

void grfGraph2D::draw_contents(const plot_mapping& mapping) const {
    const plot_box& box = mapping.box;
    // The room for numbers spans the plot's whole width but only the rows of the box.
    const plot_box room{plot_->layout_box.left, box.top, plot_->layout_box.right, box.bottom};
    plot_canvas canvas;
    x_axis_->display_grid(canvas, box);
    y_axis_->display_grid(canvas, box);
    x_axis_->draw_numbers(box, room);
    y_axis_->draw_numbers(box, room);
    draw_markers(canvas, mapping);
    // Set after the grid, the numbers and the markers, so that it limits the traces alone.
    canvas.clip(box.grown(trace_overhang),
                is_polar() ? platform::clip_shape::ellipse : platform::clip_shape::rectangle);
    grfPlot2D(canvas, mapping).draw_traces(*plot_data_of(plot_), format_);
}

void grfGraph2D::draw_markers(plot_canvas& canvas, const plot_mapping& mapping) const {
    const plot_data& data = *plot_data_of(plot_);
    canvas.set_pen(plot_color(color_index::red), line_style::dotted);
    for (const int index : {0, 1}) {
        // A marker is drawn when the format shows markers and its own node holds something; index
        // 0 stands for marker1 and index 1 for marker2.
        if (x_format().show_markers && !(index == 0 ? nodes_.x.marker1 : nodes_.x.marker2)->is(node_kind::null))
            draw_x_marker(canvas, mapping, data.x.markers[index]);
        if (y_format().show_markers && !(index == 0 ? nodes_.y.marker1 : nodes_.y.marker2)->is(node_kind::null))
            draw_y_marker(canvas, mapping, data.y.markers[index]);
    }
}

void grfGraph2D::draw_trace_legend(const plot_box& box) const {
    // Counted up from the bottom: with the bottom at 400, a title of 20 and a legend of 45, the
    // legend starts at 335.
    const int legend_top = plot_->layout_box.bottom - title_height_below() - legend_height();
    const double left = box.left;
    plot_canvas canvas;
    bool partner = false; // the second trace of a pair of error bars is drawn as the first
    for (int trace = 0; trace < trace_count(); ++trace) {
        const trace_format& style = format_.traces[partner ? trace - 1 : trace];
        // The flag falls back after the second of a pair. If trace 0 has error bars, trace 1 takes
        // its style from trace 0, and trace 2 uses its own again.
        partner = !partner && style.type == trace_type::error_bars;
        if (!nodes_.y.list->flags.hidden) {
            const solvane::box& item = plot_trace_item(nodes_.y.list, trace)->layout_box;
            const plot_point start{nodes_.y.list->layout_box.right + 3.0, item.anchor_row - 3.0};
            draw_trace_sample(canvas, style, start, sample_width());
        }
        if (!format_.hide_legend) {
            const int into_line = font_.height * 2 / 3;
            // With a legend top of 335 and a font 15 high, the sample of trace 2 lies at 335 + 30
            // + 10 = 375.
            const double middle = legend_top + trace * font_.height + into_line;
            draw_trace_sample(canvas, style, {left, middle}, sample_width());
            const graph_label text = graph_label::small_text(legend_text(format_, trace));
            text.draw(text.right_of({left + sample_width() + grid_step_x, middle}));
        }
    }
}

void grfGraph2D::draw_labels(const plot_box& box) const {
    const solvane::box& whole = plot_->layout_box;
    const plot_point centre = box.centre();
    if (title_) {
        const int top = format_.title_flags.placed_below() ? whole.bottom - title_->height() : whole.top + 2;
        title_->draw(title_->below({centre.x, static_cast<double>(top)}));
    }
    if (x_label_) {
        // From the bottom up come a title placed below, the legend, and then this label, so a
        // change in either height moves it.
        const int top = whole.bottom - title_height_below() - legend_height() - x_label_->height();
        x_label_->draw(x_label_->below({centre.x, static_cast<double>(top)}));
    }
    if (y_label_)
        y_label_->draw(y_label_->right_of({static_cast<double>(whole.left), centre.y}));
}

void xyGraph::make_axes(const plot_data& data) {
    // The last argument is the length of the axis, the format's width counted in grid steps; the y
    // axis does the same with the height.
    x_axis_ = make_axis(axis_kind::horizontal, scale_xy_axis(data.x, x_format(), format_.width * grid_step_x),
                        x_format(), color_index::equation);
    y_axis_ = make_axis(axis_kind::vertical, scale_xy_axis(data.y, y_format(), format_.height * grid_step_y),
                        y_format(), color_index::equation);
}

void xyGraph::draw_frame(plot_canvas& canvas, const plot_box& box) const {
    canvas.frame(box);
}

void xyGraph::draw_x_marker(plot_canvas& canvas, const plot_mapping& mapping, double value) const {
    const double fraction = mapping.x.fraction_of_value(value);
    // The rule crosses the full height of the box. A value beyond the limits leaves only the
    // message in the status bar.
    if (check_marker(mapping.x, value))
        canvas.rule(mapping.box.at(fraction, 0), mapping.box.at(fraction, 1));
}

void xyGraph::draw_y_marker(plot_canvas& canvas, const plot_mapping& mapping, double value) const {
    const double fraction = mapping.y.fraction_of_value(value);
    if (check_marker(mapping.y, value))
        canvas.rule(mapping.box.at(0, fraction), mapping.box.at(1, fraction));
}

void polarGraph::make_axes(const plot_data& data) {
    format_.first_axis.autoscale = true; // the radius is always rounded up, and the stored format says so
    // The angular scale depends on the format alone, while the radial one also needs the data.
    x_axis_ = make_axis(axis_kind::angular, scale_angular_axis(x_format()), x_format(), color_index::green);
    y_axis_ = make_axis(axis_kind::radial, scale_radial_axis(data.y, y_format()), y_format(), color_index::green);
}

void polarGraph::draw_frame(plot_canvas& canvas, const plot_box& box) const {
    canvas.circle(box.centre(), box.width() / 2.0);
}

void polarGraph::draw_x_marker(plot_canvas& canvas, const plot_mapping& mapping, double value) const {
    const plot_point centre = mapping.box.centre();
    // The angle is used as it is and not checked against a range, since every direction meets the
    // circle.
    canvas.line(centre, point_on_circle(centre, mapping.box.width() / 2.0, value));
}

void polarGraph::draw_y_marker(plot_canvas& canvas, const plot_mapping& mapping, double value) const {
    // The distance from the centre is a share of the outer radius: a fraction of 0.4 in a box 200
    // wide gives a circle of radius 40.
    if (check_marker(mapping.y, value))
        canvas.circle(mapping.box.centre(), mapping.y.fraction_of_value(value) * mapping.box.width() / 2);
}

} // namespace solvane
