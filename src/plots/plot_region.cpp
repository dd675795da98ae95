// Makes the graph object for each layout and each painting of a plot.
#include "plots/plot_region.h"

#include "core/tree/expr_node.h"
#include "equation/layout/layout.h"
#include "plots/drawing/graph2d.h"
#include "plots/drawing/graph3d.h"

namespace solvane {

// Builds a graph object from the node for each call and hands the work to it; the functions here
// keep none between layout and painting.
void layout_plot2d_region(expr_node* plot) {
    // Completion comes before the graph is made, so that layout finds limit and marker nodes even
    // under a bare expression.
    complete_plot_arguments(plot);
    grfGraph2D::make(plot)->compute_layout(!layout_state.inactive_drawing);
}

void layout_plot3d_region(expr_node* plot) {
    grfGraph3D(plot).set_region_size();
}

void xy_graph_draw_region(eqn_region* region, expr_node* plot) {
    xyGraph(plot).draw(region);
}

void polar_graph_draw_region(eqn_region* region, expr_node* plot) {
    polarGraph(plot).draw(region);
}

void surface_graph_draw_region(expr_node* plot) {
    surfGraph(plot).draw();
}

void draw_param_graph(expr_node* plot) {
    paramGraph(plot).draw();
}

void draw_contour_graph(expr_node* plot) {
    contourGraph(plot).draw();
}

} // namespace solvane
