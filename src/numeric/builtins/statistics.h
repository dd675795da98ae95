// Statistics and linear interpolation, on the value stack. `id` says which of a family is meant.
#pragma once

#include "eval/values/function_id.h"

namespace solvane {

struct eqn_region;
struct expr_node;

void mean_stdev_var_builtin(eqn_region* region, expr_node* node, function_id id);
// corr, slope and intercept.
void regression_builtin(eqn_region* region, expr_node* node, function_id id);
void hist_builtin(eqn_region* region, expr_node* node);
void linterp_builtin(eqn_region* region, expr_node* node);

} // namespace solvane
