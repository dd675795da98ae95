// The handlers of the operators that end in a picture: plots and sketches.
#pragma once

namespace solvane {

struct eqn_region;
struct expr_node;

// Evaluates one point of the current trace and, before the first, the limits and markers.
void xy_plot_op(eqn_region* region, expr_node* plot);

// Its matrices are on the stack.
void surface_plot_op(eqn_region* region, expr_node* plot);

// Loads the bitmap or the strokes of the file that the sketch names into the node's value.
void read_picture_or_data_file(eqn_region* region, expr_node* sketch);

} // namespace solvane
