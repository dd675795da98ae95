// The graph objects of X-Y and polar plots. One is made for each layout, painting or mouse action; what lasts is in
// the plot's node.
#pragma once

#include "plots/drawing/graph_axis.h"
#include "plots/drawing/trace_drawer.h"
#include "plots/plot_nodes.h"

#include <memory>
#include <optional>

namespace solvane {

struct eqn_region;

// What the two kinds share: the box, and the arguments, labels, legend and title round it.
class grfGraph2D {
public:
    // Of the kind that the node's format names.
    [[nodiscard]] static std::unique_ptr<grfGraph2D> make(expr_node* plot);
    virtual ~grfGraph2D() = default;

    // Gives the node its box and moves the arguments to their places. Automatic limits show only while `editing`.
    void compute_layout(bool editing);

    // After the layout. A plot that cannot be drawn gets an error, and its empty frame.
    void draw(eqn_region* region);

    // After the layout; nothing when the plot has no points or its axes cannot be scaled.
    [[nodiscard]] std::optional<plot_mapping> mapping();

protected:
    explicit grfGraph2D(expr_node* plot);

    [[nodiscard]] bool is_polar() const { return format_.kind == plot_kind::polar; }

    // These need the data. An axis that cannot be scaled is left empty.
    virtual void make_axes(const plot_data& data) = 0;

    [[nodiscard]] virtual const axis_format& x_format() const = 0;
    [[nodiscard]] virtual const axis_format& y_format() const = 0;
    virtual void draw_frame(plot_canvas& canvas, const plot_box& box) const = 0;
    virtual void draw_x_marker(plot_canvas& canvas, const plot_mapping& mapping, double value) const = 0;
    virtual void draw_y_marker(plot_canvas& canvas, const plot_mapping& mapping, double value) const = 0;

    plot_format& format_;
    std::optional<grfAxis> x_axis_; // or the angle
    std::optional<grfAxis> y_axis_; // or the radius

private:
    // Layout, in graph2d_layout.cpp.
    void fit_box_to_arguments();
    [[nodiscard]] int y_numbers_width() const;
    [[nodiscard]] int y_arguments_width() const;
    [[nodiscard]] int margin_above() const;
    [[nodiscard]] int margin_right() const;
    [[nodiscard]] int legend_height() const;
    [[nodiscard]] int legend_width() const;
    [[nodiscard]] int title_height_below() const;
    [[nodiscard]] int sample_width() const;
    void place_y_arguments(const plot_box& box, int right);
    int place_x_arguments(const plot_box& box, int top);
    int place_markers(const plot_box& box, int top);
    void hide_placeholders(bool editing);
    [[nodiscard]] plot_box compute_box() const;
    [[nodiscard]] bool shows_error() const;
    [[nodiscard]] bool shows_marker(const axis_format& axis, const expr_node* marker) const;

    // Drawing, in graph2d.cpp.
    bool load_data();
    [[nodiscard]] expr_node* undrawable_list() const;
    void draw_contents(const plot_mapping& mapping) const;
    void draw_markers(plot_canvas& canvas, const plot_mapping& mapping) const;
    void draw_trace_legend(const plot_box& box) const;
    void draw_labels(const plot_box& box) const;
    [[nodiscard]] int trace_count() const;

    expr_node* plot_;
    plot2d_nodes nodes_;
    plot_font_metrics font_;
    std::optional<graph_label> title_;
    std::optional<graph_label> x_label_;
    std::optional<graph_label> y_label_;
};

class xyGraph final : public grfGraph2D {
public:
    explicit xyGraph(expr_node* plot) : grfGraph2D(plot) {}

private:
    void make_axes(const plot_data& data) override;
    [[nodiscard]] const axis_format& x_format() const override { return format_.first_axis; }
    [[nodiscard]] const axis_format& y_format() const override { return format_.second_axis; }
    void draw_frame(plot_canvas& canvas, const plot_box& box) const override;
    void draw_x_marker(plot_canvas& canvas, const plot_mapping& mapping, double value) const override;
    void draw_y_marker(plot_canvas& canvas, const plot_mapping& mapping, double value) const override;
};

class polarGraph final : public grfGraph2D {
public:
    explicit polarGraph(expr_node* plot) : grfGraph2D(plot) {}

private:
    void make_axes(const plot_data& data) override;
    [[nodiscard]] const axis_format& x_format() const override { return format_.second_axis; }
    [[nodiscard]] const axis_format& y_format() const override { return format_.first_axis; }
    void draw_frame(plot_canvas& canvas, const plot_box& box) const override;
    void draw_x_marker(plot_canvas& canvas, const plot_mapping& mapping, double value) const override;
    void draw_y_marker(plot_canvas& canvas, const plot_mapping& mapping, double value) const override;
};

} // namespace solvane
