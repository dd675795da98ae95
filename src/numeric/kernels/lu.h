// LU factorisation of a square matrix, real or complex, and what follows from it.

#pragma once

#include "numeric/kernels/matrix.h"

#include <optional>

namespace solvane::kernels {

template <class Number>
struct lu_factors {
    matrix<Number> elements;     // U, and L below its unit diagonal
    std::vector<int> pivot_rows; // the row that was exchanged with each row in turn
    int sign = 1;
};

// Pivots by size relative to each row's largest element. Nothing for a matrix with a row of zeros, or with a pivot
// of exactly zero, unless `zero_pivot_substitute` is given to take that pivot's place.
template <class Number>
[[nodiscard]] std::optional<lu_factors<Number>> lu_decompose(matrix<Number> a, double zero_pivot_substitute = 0);

// Replaces b by the solution of A x = b.
template <class Number>
void lu_solve(const lu_factors<Number>& factors, std::span<Number> b);

template <class Number>
[[nodiscard]] Number determinant(matrix<Number> a);

// Nothing for a singular matrix.
template <class Number>
[[nodiscard]] std::optional<matrix<Number>> inverse(matrix<Number> a);

} // namespace solvane::kernels
