// An eigenvector by inverse iteration: solving with the matrix less its eigenvalue magnifies that vector alone.

#include "numeric/kernels/eigen.h"
#include "numeric/kernels/lu.h"

#include <algorithm>
#include <cmath>

namespace solvane::kernels {
namespace {

constexpr double diagonal_offset = 1e-12; // keeps the shifted matrix regular
constexpr double zero_pivot_substitute = 1e-20;
constexpr double tiny_matrix = 1e-6;
constexpr double convincing_growth = 100;
constexpr int start_limit = 4;
constexpr int refinement_limit = 10;
constexpr double settled_change = 1e-30;

// Divides by the Euclidean length, which it returns.
double make_unit(std::vector<complex>& x) {
    double squares = 0;
    for (const complex& element : x)
        squares += std::norm(element);
    const double length = std::sqrt(squares);
    // A zero vector has no direction to keep, so it is left alone and reported by a length of 0,
    // which the caller tests after drawing a start.
    if (length != 0) {
        for (complex& element : x)
            element /= length;
    }
    return length;
}

// The offset would swamp a tiny matrix; scaling by a power of two changes no eigenvector.
void magnify_if_tiny(complex_matrix& a, complex& z) {
    double largest = 0;
    for (const complex& element : a.elements())
        largest = std::max(largest, std::abs(element));
    if (largest == 0 || largest >= tiny_matrix)
        return;
    // Brings the largest magnitude into [1, 2): 3e-9 lies between 2^-29 and 2^-28, so ilogb gives
    // -29, and 3e-9 times 2^29 is about 1.6. Zero has returned above, as it has no exponent to
    // use.
    const int exponent = -std::ilogb(largest);
    const auto magnify = [&](complex& c) { c = {std::ldexp(c.real(), exponent), std::ldexp(c.imag(), exponent)}; };
    std::ranges::for_each(a.elements(), magnify);
    // The eigenvalue must grow by the same factor, or it would no longer belong to the matrix.
    magnify(z);
}

void refine(const lu_factors<complex>& factors, std::vector<complex>& x) {
    for (int pass = 0; pass < refinement_limit; ++pass) {
        const std::vector<complex> previous = x;
        lu_solve<complex>(factors, x);
        double change = 0;
        for (std::size_t index = 0; index < x.size(); ++index)
            change += std::norm(previous[index] - x[index]);
        make_unit(x);
        if (change <= settled_change)
            return;
    }
}

} // namespace

eigen_result inverse_iteration(complex_matrix a, complex z, const std::function<double()>& random) {
    magnify_if_tiny(a, z);
    std::vector<complex> x(a.rows());
    for (int index = 0; index < a.rows(); ++index)
        a(index, index) = a(index, index) - z + diagonal_offset;
    // Factored once: each start and each refinement solves with the same factors. The matrix can
    // be moved away because nothing below reads it.
    const std::optional<lu_factors<complex>> factors = lu_decompose(std::move(a), zero_pivot_substitute);
    if (!factors)
        return {outcome::singular};

    for (int start = 0; start < start_limit; ++start) {
        std::ranges::generate(x, random);
        if (make_unit(x) == 0)
            return {outcome::singular};
        lu_solve<complex>(*factors, x);
        // x had unit length before the solve, so the length taken here is the growth itself. A
        // start almost at right angles to the eigenvector grows little, and is then replaced by a
        // fresh random one rather than refined.
        if (make_unit(x) >= convincing_growth) {
            refine(*factors, x);
            return {outcome::done, std::move(x)};
        }
    }
    return {outcome::not_converging};
}

} // namespace solvane::kernels
