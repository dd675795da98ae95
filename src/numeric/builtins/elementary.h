// The exponential, the logarithm, powers and the other elementary operators, in place on the top of the value stack.
#pragma once

#include "eval/values/value_entry.h"

namespace solvane {

struct eqn_region;
struct expr_node;

// Failure is a math error.
[[nodiscard]] complex_number complex_exp(complex_number z);
[[nodiscard]] complex_number complex_ln(complex_number z);
[[nodiscard]] complex_number complex_log10(complex_number z);
[[nodiscard]] complex_number complex_sqrt(complex_number z);
[[nodiscard]] complex_number complex_power(complex_number base, complex_number exponent);

void stack_power();
void sqrt_op();
void magnitude_op(eqn_region* region, expr_node* node);
void negate_op();
void conjugate_op();

} // namespace solvane
