// QR factorisation with column pivoting, and the damped least-squares solve that the minimiser repeats on it.

#pragma once

#include "numeric/kernels/matrix.h"

namespace solvane::kernels {

// The precision that the minimiser assumes, the same on every machine.
inline constexpr double machine_precision = 1.2e-16;

// Safe from overflow and underflow in the squares.
[[nodiscard]] double euclidean_norm(std::span<const double> x);

// A P = Q R, for the problem of making A x as near to b as can be.
struct qr_factors {
    real_matrix r;                    // upper triangular, its diagonal falling in size
    std::vector<int> order;           // column j of R belongs to column order[j] of A
    std::vector<double> column_norms; // of A
    std::vector<double> rotated_b;    // the leading elements of Q' b
};

// A has at least as many rows as columns.
[[nodiscard]] qr_factors qr_factor(real_matrix a, std::vector<double> b);

struct damped_solution {
    std::vector<double> x;
    real_matrix triangle; // R with the damping folded in
};

// Minimises |A x - b|^2 + |damping * x|^2, the product taken element by element. Where that leaves x undecided, the
// unknowns from the first zero on the diagonal on are 0.
[[nodiscard]] damped_solution qr_solve(const qr_factors& factors, std::span<const double> damping);

} // namespace solvane::kernels
