// What equation layout and painting call for plot nodes. Operands are laid out before, and drawn
// after, these calls; coordinates are those of the nodes' layout boxes.
#pragma once

namespace solvane {

struct eqn_region;
struct expr_node;

// Sets the node's box and moves its operands into place. Placeholders that must not show get the
// hidden flag and are moved out of sight, unless the plot is being edited or shows an error.
void layout_plot2d_region(expr_node* plot);
void layout_plot3d_region(expr_node* plot);

// These two draw the empty frame of a plot that is not calculated.
void xy_graph_draw_region(eqn_region* region, expr_node* plot);
void polar_graph_draw_region(eqn_region* region, expr_node* plot);

// These need the node's evaluated matrix.
void surface_graph_draw_region(expr_node* plot);
void draw_param_graph(expr_node* plot);
void draw_contour_graph(expr_node* plot);

} // namespace solvane
