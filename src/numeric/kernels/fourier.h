// Discrete Fourier transforms of any length.

#pragma once

#include "numeric/kernels/matrix.h"

namespace solvane::kernels {

enum class exponent_sign { negative = -1, positive = 1 };

// Replaces each column x of n elements by X(k) = sum over j of x(j) exp(sign 2 pi i j k / n), then each row likewise.
// Nothing is scaled. False when it was stopped, and the data are then of no use.
[[nodiscard]] bool mixed_radix_fft(complex_matrix& data, exponent_sign sign, const stop_request& stop = never_stop);

} // namespace solvane::kernels
