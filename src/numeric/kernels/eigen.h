// Eigenvalues of a real matrix, and an eigenvector of a real or complex one.

#pragma once

#include "numeric/kernels/matrix.h"

namespace solvane::kernels {

struct eigen_result {
    outcome status = outcome::done;
    std::vector<complex> values;
};

// In the order of the diagonal places where they were found; of a conjugate pair, the negative imaginary part first.
[[nodiscard]] eigen_result eigenvalues(real_matrix a, const stop_request& stop = never_stop);

// A vector of unit length for the eigenvalue z. `random` gives the start vectors their elements, in [0, 1).
[[nodiscard]] eigen_result inverse_iteration(complex_matrix a, complex z, const std::function<double()>& random);

} // namespace solvane::kernels
