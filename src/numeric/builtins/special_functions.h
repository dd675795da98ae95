// The Bessel functions, the error function, Gamma and the factorial, on the value stack.
#pragma once

#include "eval/values/function_id.h"

namespace solvane {

struct eqn_region;
struct expr_node;

// J, Y, I and K, of order 0, 1 and n.
void bessel_builtin(eqn_region* region, expr_node* node, function_id id);
void erf_builtin(eqn_region* region, expr_node* node);
void cnorm_builtin(eqn_region* region, expr_node* node);
void gamma_builtin(eqn_region* region, expr_node* node);
void factorial_op(eqn_region* region, expr_node* node);

} // namespace solvane
