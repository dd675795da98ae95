// The fixed argument tree under an X-Y or polar plot node.
#pragma once

namespace solvane {

struct expr_node;
struct plot_data;

// The places of one axis. All but `list` are null while the axis is still a bare expression.
struct axis_nodes {
    expr_node* list = nullptr;
    expr_node* upper = nullptr;
    expr_node* lower = nullptr;
    expr_node* marker1 = nullptr;
    expr_node* marker2 = nullptr;
};

struct plot2d_nodes {
    axis_nodes y; // the left operand; the radius of a polar plot
    axis_nodes x; // the right operand; the angle
};

// The lists, limits and markers of both axes.
[[nodiscard]] plot2d_nodes plot2d_axis_nodes(const expr_node* plot);

// Gives each axis whatever it lacks of its limit and marker placeholders.
void complete_plot_arguments(expr_node* plot);

// Prints an automatic or zoomed limit's value into its text.
void rebuild_limit_text(expr_node* limit);

// The node's points and limits; null before it has been bound.
[[nodiscard]] plot_data* plot_data_of(const expr_node* plot);

// The X-Y or polar plot of the equation that is being edited, or null.
[[nodiscard]] expr_node* edited_plot();

} // namespace solvane
