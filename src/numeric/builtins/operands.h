// Carries values between the value stack and the kernels.

#pragma once

#include "eval/values/value_entry.h"
#include "numeric/kernels/matrix.h"

namespace solvane {

struct eqn_region;
struct expr_node;

[[nodiscard]] inline kernels::complex to_complex(complex_number z) {
    return {z.re, z.im};
}

// A dense copy; an absent part reads as zeros.
[[nodiscard]] kernels::complex_matrix complex_matrix_of(const array_value& array);
[[nodiscard]] kernels::real_matrix real_matrix_of(const array_value& array);

// One part of a vector, in place; empty where the vector lacks that part.
[[nodiscard]] std::span<const double> real_column(const array_value& vector);
[[nodiscard]] std::span<const double> imaginary_column(const array_value& vector);

// These replace the top `count` entries. A result that is not finite is the math error "overflow" instead.
void return_scalar(int count, kernels::complex result);
void return_matrix(int count, const kernels::complex_matrix& result, value_type_flags parts);
void return_matrix(int count, const kernels::real_matrix& result);
void return_vector(int count, std::span<const kernels::complex> result, value_type_flags parts);
void return_vector(int count, std::span<const double> result);

// True when a kernel has succeeded; else its failure is attached to the node.
bool require_done(eqn_region* region, expr_node* node, kernels::outcome status);

} // namespace solvane
