// The number by which a function is known during one run. Files store names, never these numbers.
#pragma once

namespace solvane {

// clang-format off
enum class function_id : int {
    user_defined,
    append, appendprn, im, j0, j1, jn, read, readprn, re, write,
    writeprn, y0, y1, yn, acos, acosh, angle, asin, asinh, atan,
    atanh, augment, ceil, cfft, cnorm, cols, corr, cos, cosh, cspline,
    erf, exp, fft, floor, hist, icfft, identity, if_function, ifft, intercept,
    interp, last, length, linterp, ln, log, lspline, max, mean, min,
    mod, pspline, rnd, root, rows, sin, sinh, slope, stdev, tan,
    tanh, until, var, gamma, step, delta, epsilon, arg, tr, given,
    find, minerr, sort, csort, rsort, reverse, eigenvals, eigenvec, i0, i1,
    in, k0, k1, kn, sec, csc, cot, sech, csch, coth,
    capital_fft, capital_ifft, capital_cfft, capital_icfft,
    first_extension, // the functions of the extensions follow in the order of their registration
};
// clang-format on

// The built-in functions have the numbers 1 to this.
inline constexpr int builtin_function_count = static_cast<int>(function_id::first_extension) - 1;
static_assert(builtin_function_count == 94, "extensions know the functions by number");

[[nodiscard]] constexpr bool is_extension_function(function_id id) {
    return id >= function_id::first_extension;
}

// WRITE, APPEND and their PRN forms, which stand only on the left of a definition.
[[nodiscard]] constexpr bool is_builtin_file_writer(function_id id) {
    return id == function_id::append || id == function_id::appendprn || id == function_id::write ||
           id == function_id::writeprn;
}

} // namespace solvane
