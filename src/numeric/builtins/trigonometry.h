// The circular and hyperbolic functions and their inverses, of a real or complex number. Failure is a math error.
#pragma once

#include "eval/values/value_entry.h"

namespace solvane {

[[nodiscard]] complex_number complex_sin(complex_number z);
[[nodiscard]] complex_number complex_cos(complex_number z);
[[nodiscard]] complex_number complex_tan(complex_number z);
[[nodiscard]] complex_number complex_csc(complex_number z);
[[nodiscard]] complex_number complex_sec(complex_number z);
[[nodiscard]] complex_number complex_cot(complex_number z);

[[nodiscard]] complex_number complex_sinh(complex_number z);
[[nodiscard]] complex_number complex_cosh(complex_number z);
[[nodiscard]] complex_number complex_tanh(complex_number z);
[[nodiscard]] complex_number complex_csch(complex_number z);
[[nodiscard]] complex_number complex_sech(complex_number z);
[[nodiscard]] complex_number complex_coth(complex_number z);

[[nodiscard]] complex_number complex_asin(complex_number z);
[[nodiscard]] complex_number complex_acos(complex_number z);
[[nodiscard]] complex_number complex_atan(complex_number z);
[[nodiscard]] complex_number complex_asinh(complex_number z);
[[nodiscard]] complex_number complex_acosh(complex_number z);
[[nodiscard]] complex_number complex_atanh(complex_number z);

// Replaces the top of the value stack by its sine. It takes larger arguments than the worksheet's sin does.
void complex_sin_top();

} // namespace solvane
