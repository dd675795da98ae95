// Special functions from their power series near zero, their asymptotic series far from it, and recurrences.

#include "numeric/kernels/special_functions.h"

#include <array>
#include <cmath>
#include <numbers>

namespace solvane::kernels {
namespace {

using std::numbers::pi;

constexpr int power_series_terms = 30;

// The series that I (with a negative x) and K (with a positive x) share for large arguments.
double bessel_asymptotic_sum(double x, int order) {
    constexpr int terms = 20;
    double term = 1;
    double sum = 1;
    for (int k = 1; k <= terms; ++k) {
        term *= (4 * order - (2 * k - 1) * (2 * k - 1)) / 8.0 / x / k;
        sum += term;
    }
    return sum;
}

// Orders 0 and 1.
double bessel_i_series(double x, int order) {
    constexpr double asymptotic_from = 18;
    constexpr double one_over_root_two_pi = 0.3989422804014327;
    const double size = std::abs(x);
    if (size >= asymptotic_from) {
        const double value =
            bessel_asymptotic_sum(-size, order) * std::exp(size) * one_over_root_two_pi / std::sqrt(size);
        return order == 1 ? std::copysign(value, x) : value;
    }
    double term = 1;
    double sum = 1;
    for (int k = 1; k <= power_series_terms; ++k) {
        term *= size * size / 4 / (k * (k + order));
        sum += term;
    }
    return order == 1 ? sum * x / 2 : sum;
}

double bessel_k01(double x, int order) {
    constexpr double asymptotic_from = 8;
    constexpr double root_half_pi = 1.2533141373155003;
    if (x >= asymptotic_from)
        return bessel_asymptotic_sum(x, order) * std::exp(-x) * root_half_pi / std::sqrt(x);
    double term = 1;
    double harmonic = order / 2.0;
    double sum = harmonic;
    for (int k = 1; k <= power_series_terms; ++k) {
        harmonic += (1.0 / k + 1.0 / (k + order)) / 2;
        term *= x * x / 4 / (k * (k + order));
        sum += term * harmonic;
    }
    const double logarithmic = (std::log(x / 2) + std::numbers::egamma) * bessel_i_series(x, order);
    return order == 0 ? sum - logarithmic : 1 / x - x / 2 * sum + logarithmic;
}

// I(order) / I(0) at a positive x. The recurrence is stable only downwards, so it starts well above both the order
// and x, from values that the ratio forgets.
double bessel_i_ratio(int order, double x) {
    constexpr double rescale_above = 1e10;
    const int start = 2 * static_cast<int>(order + std::sqrt(40.0 * order)) + static_cast<int>(x);
    double higher = 0;
    double current = 1;
    double wanted = 0;
    for (int j = start; j >= 1; --j) {
        higher = std::exchange(current, higher + j * (2 / x) * current);
        if (current > rescale_above) {
            for (double* value : {&current, &higher, &wanted})
                *value /= rescale_above;
        }
        if (j == order)
            wanted = higher;
    }
    return wanted / current;
}

double erf_by_continued_fraction(double x) {
    constexpr int depth = 50;
    double tail = 1;
    for (int k = depth; k >= 1; --k)
        tail = k / (2 * (x + tail));
    return 1 - std::exp(-x * x) * std::numbers::inv_sqrtpi / (x + tail);
}

double erf_by_series(double x) {
    const int terms = x < 0.01 ? 4 : 26;
    double term = x;
    double sum = x;
    for (int k = 1; k <= terms; ++k) {
        term *= 2 * x * x / (2 * k + 1);
        sum += term;
    }
    return 2 * std::numbers::inv_sqrtpi * sum * std::exp(-x * x);
}

// For a real part of at least a half: Stirling's series at z + 11, brought back down by the recurrence.
complex log_gamma_by_series(complex z) {
    constexpr int shift = 11;
    constexpr double half_log_two_pi = 0.9189385332046727;
    constexpr std::array stirling_divisors{12.0, -360.0, 1260.0, -1680.0, 1188.0};

    complex steps;
    for (int k = 0; k < shift; ++k)
        steps += std::log(z + static_cast<double>(k));
    const complex w = z + static_cast<double>(shift);
    const complex reciprocal = 1.0 / w;
    complex power = reciprocal;
    complex series;
    for (const double divisor : stirling_divisors) {
        series += power / divisor;
        power *= reciprocal * reciprocal;
    }
    return (w - 0.5) * std::log(w) - w + half_log_two_pi + series - steps;
}

// ln(pi / sin(pi z)), by which Gamma(z) = pi / (sin(pi z) Gamma(1 - z)) reflects the left half plane.
complex log_of_reflection(complex z) {
    constexpr double far_from_axis = 100;
    if (std::abs(z.imag()) < far_from_axis)
        return std::log(pi / std::sin(pi * z));
    // Out here the sine is a single exponential, which would overflow long before the result underflows.
    const complex half_turn(0, std::copysign(pi, z.imag()));
    return std::log(-2.0 * half_turn) + half_turn * z;
}

} // namespace

double bessel_in(int order, double x) {
    constexpr double negligible = 1e-8;
    if (order <= 1)
        return bessel_i_series(x, order);
    if (std::abs(x) < negligible)
        return 0;
    const double value = bessel_i_ratio(order, std::abs(x)) * bessel_i_series(x, 0);
    return x < 0 && order % 2 == 1 ? -value : value;
}

double bessel_kn(int order, double x) {
    if (order <= 1)
        return bessel_k01(x, order);
    double lower = bessel_k01(x, 0);
    double current = bessel_k01(x, 1);
    for (int i = 1; i < order; ++i)
        lower = std::exchange(current, lower + 2 * i / x * current);
    return current;
}

double erf_value(double x) {
    constexpr double saturated_above = 10;
    constexpr double fraction_above = 1.8;
    const double size = std::abs(x);
    if (size > saturated_above)
        return std::copysign(1.0, x);
    return std::copysign(size > fraction_above ? erf_by_continued_fraction(size) : erf_by_series(size), x);
}

double cnorm_value(double x) {
    return 0.5 * erf_value(x * std::sqrt(0.5)) + 0.5;
}

complex complex_log_gamma(complex z) {
    return z.real() >= 0.5 ? log_gamma_by_series(z) : log_of_reflection(z) - log_gamma_by_series(1.0 - z);
}

double real_gamma(double x) {
    constexpr double last_whole_number = 171; // Gamma(171) = 170!, the largest factorial below the overflow
    if (x > 0 && x == std::floor(x) && x <= last_whole_number)
        return factorial(static_cast<int>(x) - 1);
    return std::tgamma(x);
}

// Each step keeps the rounding error of its product, so that the result is n! rounded once.
double factorial(int n) {
    double product = 1;
    double error = 0;
    for (int factor = 2; factor <= n; ++factor) {
        const double rounded = product * factor;
        error = std::fma(product, factor, -rounded) + error * factor;
        product = rounded;
    }
    return product + error;
}

} // namespace solvane::kernels
