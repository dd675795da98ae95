// What the evaluator calls to bind a plot, collect its points and settle its automatic limits.
// A bool is true on success unless said otherwise; a failure has attached its error to the region.
#pragma once

namespace solvane {

struct eqn_region;
struct expr_node;

// Binds the y axis (the left operand), then the x axis, recording the counts in the region.
bool evaluate_plot2d_operands(eqn_region* region, expr_node* plot);

// Gives the plot node a fresh value record with an empty plot_data.
void prepare_plot_node(expr_node* plot);

// Before the first point of a plot region.
void reset_plot_ranges();

// The X-Y plot operator: stores the point on the value stack (y below, x on top) in the current trace.
bool cplot(eqn_region* region, expr_node* plot);

// After the last trace. True when a limit placeholder changed, so that the region needs a new layout.
bool set_auto_axis_limits(eqn_region* region, expr_node* plot);

// The surface and contour operator: stores the one or three matrices of the value stack on the node.
bool plot3d_matrix_operator(eqn_region* region, expr_node* plot);

} // namespace solvane
