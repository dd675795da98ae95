// The built-in functions that take a line or two.
#pragma once

#include "eval/values/value_entry.h"

namespace solvane {

struct eqn_region;
struct expr_node;

// Of one scalar.
[[nodiscard]] complex_number real_part_of(complex_number z);
[[nodiscard]] complex_number imaginary_part_of(complex_number z);
[[nodiscard]] complex_number argument_of(complex_number z);
[[nodiscard]] complex_number floor_of(complex_number x);
[[nodiscard]] complex_number ceiling_of(complex_number x);
[[nodiscard]] complex_number unit_step(complex_number x);
[[nodiscard]] complex_number random_up_to(complex_number x);

// On the value stack.
void mod_builtin();
void angle_builtin();
void rows_builtin();
void cols_builtin();
void until_builtin();
void kronecker_delta();
void levi_civita(eqn_region* region, expr_node* node);

} // namespace solvane
