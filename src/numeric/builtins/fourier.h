// Fourier transforms, on the value stack. `id` gives the direction and the scaling.
// The dispatcher runs them under a floating-point guard.
#pragma once

#include "eval/values/function_id.h"

namespace solvane {

struct eqn_region;
struct expr_node;

// fft, ifft, FFT and IFFT.
void fft_builtin(eqn_region* region, expr_node* node, function_id id);
// cfft, icfft, CFFT and ICFFT.
void cfft_any_size(eqn_region* region, expr_node* node, function_id id);

} // namespace solvane
