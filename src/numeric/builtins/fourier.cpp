// The eight Fourier transforms, which differ in sign, in scaling, and in whether the signal is real.

#include "numeric/builtins/fourier.h"

#include "eval/binding/lists.h"
#include "eval/values/eval_errors.h"
#include "eval/values/value_stack.h"
#include "numeric/builtins/operands.h"
#include "numeric/kernels/fourier.h"
#include "resources/message.h"

#include <bit>
#include <cmath>

namespace solvane {
namespace {

using kernels::exponent_sign;

constexpr int fewest_points = 5;

struct convention {
    exponent_sign sign;
    double scaling_power; // the result is multiplied by the number of points to this power
};

constexpr convention convention_of(function_id id) {
    switch (id) {
    case function_id::fft:
    case function_id::cfft: return {exponent_sign::positive, -0.5};
    case function_id::ifft:
    case function_id::icfft: return {exponent_sign::negative, -0.5};
    case function_id::capital_fft:
    case function_id::capital_cfft: return {exponent_sign::negative, -1};
    default: return {exponent_sign::positive, 0};
    }
}

// False when the user interrupts.
bool transform(kernels::complex_matrix& data, function_id id) {
    const convention rule = convention_of(id);
    if (!kernels::mixed_radix_fft(data, rule.sign, poll_interrupt))
        return false;
    const double scale = std::pow(data.elements().size(), rule.scaling_power);
    for (kernels::complex& element : data.elements())
        element *= scale;
    return true;
}

// A real signal has 2^k points, and its half spectrum 2^(k-1) + 1.
bool fft_length_check(eqn_region* region, expr_node* node, const array_value& vector, bool inverse) {
    if (vector.cols > 1)
        return set_eval_error(region, node, message::must_be_vector);
    if (vector.rows < fewest_points)
        return set_eval_error(region, argument_list(node), message::too_few_elements);
    if (!std::has_single_bit(static_cast<unsigned>(inverse ? vector.rows - 1 : vector.rows)))
        return set_eval_error(region, argument_list(node), message::wrong_size_vector);
    return true;
}

// The upper half of a real signal's spectrum mirrors the lower.
kernels::complex_matrix full_spectrum(const array_value& half) {
    const int points = 2 * (half.rows - 1);
    kernels::complex_matrix spectrum(points, 1);
    for (int k = 0; k < points; ++k)
        spectrum(k, 0) = k < half.rows ? to_complex(half.at(k)) : std::conj(to_complex(half.at(points - k)));
    return spectrum;
}

} // namespace

void fft_builtin(eqn_region* region, expr_node* node, function_id id) {
    const array_value& argument = top_entry().array;
    const bool inverse = id == function_id::ifft || id == function_id::capital_ifft;
    if (!fft_length_check(region, node, argument, inverse))
        return;
    kernels::complex_matrix data = inverse ? full_spectrum(argument) : complex_matrix_of(argument);
    if (!transform(data, id))
        return;
    if (inverse)
        return_matrix(1, data, value_type::real);
    else
        return_vector(1, data.elements().first(data.rows() / 2 + 1), value_type::complex);
}

void cfft_any_size(eqn_region* /*region*/, expr_node* /*node*/, function_id id) {
    kernels::complex_matrix data = complex_matrix_of(top_entry().array);
    if (transform(data, id))
        return_matrix(1, data, value_type::complex);
}

} // namespace solvane
