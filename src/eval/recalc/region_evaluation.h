// One evaluation of a math region: binding, the iteration over its range variables, its result and its flags.
#pragma once

namespace solvane {

struct eqn_region;
struct expr_node;

// Hatches the regions that are being calculated, unless they are already: for when their window may repaint.
void paint_calculation_hatch();

// Not while another region is being evaluated.
void evaluate_region(eqn_region* region, expr_node* top);

} // namespace solvane
