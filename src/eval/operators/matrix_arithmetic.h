// The arithmetic operators where an operand is an array, and the operators that only arrays have.
// All work on the value stack, and report failure as a math error.
#pragma once

namespace solvane {

struct eqn_region;
struct expr_node;

enum class arithmetic_operation { add, subtract, multiply, divide, power };

// Replaces the two top entries, of which at least one is an array, by the result.
void matrix_op_dispatch(arithmetic_operation operation);

// The norm of a vector, or the determinant of a square matrix.
void matrix_magnitude();

// Evaluates the elements, given the first link of their chain.
void matrix_literal_op(eqn_region* region, expr_node* first_link);

void cross_product_op();
void transpose_op();

// Replaces n by the n x n identity matrix.
void builtin_identity();

} // namespace solvane
