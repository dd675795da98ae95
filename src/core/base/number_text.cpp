// The text of a real number in a result, and the tests of typed literals.

#include "core/base/number_text.h"

#include "core/base/text.h"
#include "platform/profile.h"
#include "resources/message.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace solvane {
namespace {

// Turns a real number into digits in decimal, octal or hexadecimal, and tests whether typed digits
// form a literal that fits. format_real drops the sign, flushes tiny values to zero and picks the
// radix; format_decimal then chooses between fixed and exponent form and trims zeros. The decimal
// separator is kept here for other code and takes no part in the formatting.
constexpr int significant_digits = 15;

char separator = '.';

// Needs a text with a point: "2.500" becomes "2.5" and "3.000" becomes "3", but "100" would shrink
// to "1". The caller therefore skips it at precision 0.
void strip_all_zeros(std::string& digits) {
    digits.erase(digits.find_last_not_of('0') + 1);
    if (digits.ends_with('.'))
        digits.pop_back();
}

// Where rounding has carried into a new integer digit, one zero goes, so that the width stays.
void strip_carried_zeros(std::string& digits, int precision, int integer_width) {
    while (digits.ends_with('0')) {
        // The index of the last character less the precision is the number of integer digits. For
        // 9.996 with precision 2 and width 1 the text is "10.00": 4 - 2 = 2 exceeds 1, so a zero
        // goes, and "10.0" gives 3 - 2 = 1 and stops.
        const int last = static_cast<int>(digits.size()) - 1;
        if (last - precision <= integer_width || last == precision)
            return;
        digits.pop_back();
    }
}

real_text exponent_form(double x, int precision) {
    const std::string text = format_text("%.*e", precision, x);
    const std::size_t mark = text.find('e');
    // Infinity and NaN print without an 'e', and are returned whole with exponent 0.
    if (mark == std::string::npos)
        return {text};
    return {text.substr(0, mark), parse_integer(text.substr(mark + 1)).value_or(0)};
}

// Places beyond the digits that a double holds read as zeros.
real_text fixed_form(double x, int precision, int magnitude) {
    // With magnitude 12 and precision 6 the padding is 6 + 12 - 15 = 3: three places are printed
    // and three zeros appended. If the padding would exceed the precision, there is none and
    // printf gives all the places.
    int padding = magnitude >= 1 ? std::max(precision + magnitude - significant_digits, 0) : 0;
    if (padding > precision)
        padding = 0;
    // '#' keeps the point when all the places are padding, which would otherwise multiply the number.
    std::string digits = padding > 0 ? format_text("%#.*f", precision - padding, x) : format_text("%.*f", precision, x);
    return {digits.append(padding, '0')};
}

real_text format_decimal(double x, int precision, int exponential_threshold, bool trailing_zeros) {
    // Zero, infinity and NaN count as magnitude 0, since their logarithm cannot be cast to int.
    // The cast cuts toward zero, so 0.05, with logarithm -1.3, has magnitude -1.
    const int magnitude = x == 0 || !std::isfinite(x) ? 0 : static_cast<int>(std::log10(x));
    real_text text = std::abs(magnitude) >= exponential_threshold ? exponent_form(x, precision)
                                                                  : fixed_form(x, precision, magnitude);
    if (precision > 0 && trailing_zeros)
        strip_carried_zeros(text.digits, precision, std::abs(magnitude) + 1);
    else if (precision > 0)
        strip_all_zeros(text.digits);
    return text;
}

unsigned whole_part(double x) {
    constexpr auto largest = std::numeric_limits<std::int32_t>::max();
    // The fraction is cut off, so 255.9 gives 255. Larger values, infinity and NaN (whose
    // comparison is false) all give 2147483647, because casting them would be undefined.
    return x <= largest ? static_cast<unsigned>(x) : largest;
}

} // namespace

real_text format_real(double x, char letter, int precision, int exponential_threshold, int zero_threshold,
                      bool trailing_zeros) {
    x = std::fabs(x);
    // Zero is tested first to keep it out of the logarithm. With a threshold of 15, 1e-20 becomes
    // 0, as -20 < -15.
    if (x != 0 && std::log10(x) < -zero_threshold)
        x = 0;
    switch (letter) {
    case 'd':
    case 'D': return format_decimal(x, std::max(precision, 0), exponential_threshold, trailing_zeros);
    case 'o':
    case 'O': return {format_text("%o%c", whole_part(x), letter)};
    // The case of the letter also sets that of the digits: 255 shows as "ffh" or "FFH".
    case 'h': return {format_text("%xh", whole_part(x))};
    case 'H': return {format_text("%XH", whole_part(x))};
    default: return {};
    }
}

bool octal_literal_fits(std::string_view digits) {
    // Eleven octal digits hold 33 bits, so the first may be 3 at most: "37777777777" is the
    // largest that fits. Empty text passes.
    constexpr std::size_t longest = 11;
    return std::ranges::all_of(digits, [](char c) { return c >= '0' && c <= '7'; }) &&
           (digits.size() < longest || (digits.size() == longest && digits.front() <= '3'));
}

bool hex_literal_fits(std::string_view digits) {
    // Eight digits fill 32 bits; a ninth is accepted only when the first is 0, as in "0FFFFFFFF".
    constexpr std::size_t longest = 9;
    return std::ranges::all_of(digits, is_hex_digit) &&
           (digits.size() < longest || (digits.size() == longest && digits.front() == '0'));
}

bool decimal_literal_ok(std::string_view text, std::size_t length) {
    const std::string_view literal = text.substr(0, length);
    if (!is_decimal_number(literal))
        return false;
    if (length >= text.size())
        return true;
    const char next = text[length];
    // A point may follow only digits that have none yet: "12" before ".5" passes, "1.2" before
    // another point does not.
    if (next == '.')
        return !literal.empty() && is_all_digits(literal);
    return is_digit(next) || next == 'i' || next == 'j' ||
           message_table(message::unit_letters).find(next) != std::string_view::npos;
}

bool is_all_digits(std::string_view text) {
    return std::ranges::all_of(text, is_digit);
}

bool is_decimal_number(std::string_view text) {
    const std::size_t point = text.find('.');
    // A second point lands in the part after the first and fails the digit test. A lone "."
    // passes, since both parts are empty.
    return is_all_digits(text.substr(0, point)) &&
           (point == std::string_view::npos || is_all_digits(text.substr(point + 1)));
}

char decimal_separator() {
    return separator;
}

void read_intl_separators() {
    const std::string setting = platform::system_profile().text("intl", "sDecimal");
    // Only the first character of the setting is used; an empty one falls back to the point.
    separator = setting.empty() ? '.' : setting.front();
}

} // namespace solvane
