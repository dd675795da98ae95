// Numbers as the user sees and types them.

#pragma once

#include <string>
#include <string_view>

namespace solvane {

struct real_text {
    std::string digits; // of the magnitude: the sign is the caller's
    int exponent = 0;   // the power of ten to show after the digits; 0 for none
};

// `letter` is the radix: 'd' or 'D', 'o' or 'O', 'h' or 'H'; any other gives no digits. Magnitudes below
// 10^-zero_threshold show as zero.
[[nodiscard]] real_text format_real(double x, char letter, int precision, int exponential_threshold, int zero_threshold,
                                    bool trailing_zeros);

// Whether the digits are of that radix and fit 32 bits.
[[nodiscard]] bool octal_literal_fits(std::string_view digits);
[[nodiscard]] bool hex_literal_fits(std::string_view digits);

// Whether the first `length` characters are digits with at most one point, followed by what may end a number.
[[nodiscard]] bool decimal_literal_ok(std::string_view text, std::size_t length);

// Both are true of the empty text.
[[nodiscard]] bool is_all_digits(std::string_view text);
[[nodiscard]] bool is_decimal_number(std::string_view text);

// The separator of numbers that are typed, pasted and copied as text. Files always use a point.
[[nodiscard]] char decimal_separator();
void read_intl_separators();

} // namespace solvane
