// Arithmetic that never overflows. A result that would be too large records the math error "overflow" and is
// infinity_value; one that would be too small is 0 without an error.
#pragma once

#include "eval/values/value_entry.h"

#include <bit>
#include <cmath>
#include <cstdint>

namespace solvane {

// Records "overflow" unless another math error is pending, and returns infinity_value.
double record_overflow();

inline constexpr int largest_checked_exponent = 1020;
inline constexpr int smallest_checked_exponent = -1019;

// The exponent field without its bias: -1023 for zero and denormal numbers.
[[nodiscard]] inline int binary_exponent(double x) {
    constexpr int fraction_bits = 52;
    constexpr int field_mask = 0x7FF;
    constexpr int bias = 1023;
    return (static_cast<int>(std::bit_cast<std::uint64_t>(x) >> fraction_bits) & field_mask) - bias;
}

[[nodiscard]] inline double checked_add(double a, double b) {
    const bool huge = binary_exponent(a) >= largest_checked_exponent || binary_exponent(b) >= largest_checked_exponent;
    if (huge && std::signbit(a) == std::signbit(b)) [[unlikely]] {
        return record_overflow();
    }
    return a + b;
}

[[nodiscard]] inline double checked_subtract(double a, double b) {
    return checked_add(a, -b);
}

[[nodiscard]] inline double checked_multiply(double a, double b) {
    const int exponent = binary_exponent(a) + binary_exponent(b);
    if (a == 0 || b == 0 || exponent < smallest_checked_exponent) [[unlikely]] {
        return 0;
    }
    return exponent > largest_checked_exponent ? record_overflow() : a * b;
}

// Whether a / b lies above the checked range, where checked_divide overflows; it records nothing.
[[nodiscard]] inline bool quotient_overflows(double a, double b) {
    // The exponent of a denormal divisor overstates it, so the quotient is tested too.
    return a != 0 &&
           (binary_exponent(a) - binary_exponent(b) > largest_checked_exponent || b == 0 || std::isinf(a / b));
}

// 0/0 is 0 and any other division by zero overflows: the caller tests for a singularity.
[[nodiscard]] inline double checked_divide(double a, double b) {
    if (a == 0 || binary_exponent(a) - binary_exponent(b) < smallest_checked_exponent) [[unlikely]] {
        return 0;
    }
    return quotient_overflows(a, b) ? record_overflow() : a / b;
}

// A result whose binary exponent would be `result_exponent`: above the checked range "overflow", below it 0, and
// otherwise what `value()` gives, which is computed only then.
template <class Value>
[[nodiscard]] double within_checked_range(double result_exponent, Value value) {
    if (result_exponent > largest_checked_exponent + 1) {
        return record_overflow();
    }
    return result_exponent < smallest_checked_exponent ? 0 : value();
}

// 0 to any power is 0. A negative base needs an integer exponent.
[[nodiscard]] double checked_power(double base, double exponent);

// Passes on a result of the C library or of plain arithmetic. NaN records "domain error" and gives 0,
// an infinity records "overflow".
[[nodiscard]] double checked_result(double x);

[[nodiscard]] complex_number complex_add(complex_number a, complex_number b);
[[nodiscard]] complex_number complex_subtract(complex_number a, complex_number b);
[[nodiscard]] complex_number complex_multiply(complex_number a, complex_number b);

// A zero divisor records "singularity".
[[nodiscard]] complex_number complex_divide(complex_number a, complex_number b);

// The modulus, without overflow on the way.
[[nodiscard]] double complex_abs_hypot(double re, double im);

// Truncates. Outside -32768 to 32767 it records "domain error" and gives 0.
[[nodiscard]] int checked_double_to_int(double x);

// Within 1e-10, absolutely or, for positive numbers, relatively.
[[nodiscard]] bool nearly_equal(double a, double b);

// Further than 1e-10 from an integer, or infinity_value.
[[nodiscard]] bool not_an_integer(double x);

} // namespace solvane
