// Each of these replaces the square matrix on top of the value stack, and reports failure as a math error.
// Their callers run them under a floating-point guard.
#pragma once

namespace solvane {

void determinant_top();
void inverse_top();

// For n >= 0; above 10000 it is a domain error.
void matrix_int_power(int n);

} // namespace solvane
