// Cubic splines, on the value stack. The dispatcher runs them under a floating-point guard.
#pragma once

#include "eval/values/function_id.h"

namespace solvane {

struct eqn_region;
struct expr_node;

// cspline, lspline and pspline.
void spline_coefficients_builtin(eqn_region* region, expr_node* node, function_id id);
void interp_builtin(eqn_region* region, expr_node* node);

} // namespace solvane
