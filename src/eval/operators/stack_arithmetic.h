// The four operations on the two top entries of the value stack, scalars or arrays. The right operand is on top.
#pragma once

namespace solvane {

void stack_add();
void stack_subtract();
void stack_multiply();
void stack_divide();

} // namespace solvane
