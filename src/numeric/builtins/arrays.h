// Functions that measure, join, sort and reshape arrays, on the value stack. `id` says which of a family is meant.
#pragma once

#include "eval/values/function_id.h"

namespace solvane {

struct eqn_region;
struct expr_node;

void max_min_builtin(eqn_region* region, expr_node* node, function_id id);
void last_length_builtin(eqn_region* region, expr_node* node, function_id id);
void augment_builtin(eqn_region* region, expr_node* node);
// sort, csort and rsort.
void sort_builtin(eqn_region* region, expr_node* node, function_id id);
void reverse_builtin(eqn_region* region, expr_node* node);
void tr_builtin(eqn_region* region, expr_node* node);
void vector_sum_op(eqn_region* region, expr_node* node);

} // namespace solvane
