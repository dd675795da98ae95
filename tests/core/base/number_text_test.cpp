/*
 * Checks both directions between numbers and text. A table drives the formatter, whose result is a
 * digit string and a separate decimal exponent, 0 when the number is written out in full. The
 * literal checks answer only yes or no, while the scanner moves along its text, so its calls
 * depend on their order.
 */
#include "core/base/number_text.h"

#include "core/base/text.h"

#include <gtest/gtest.h>

#include <climits>

namespace solvane {
namespace {

TEST(number_text, formats_by_radix_precision_and_thresholds) {
    const struct {
        double x;
        char radix;
        int precision;
        int exponential_threshold;
        bool trailing_zeros;
        const char* digits;
        int exponent;
    } cases[] = {
        {1234.5, 'd', 3, 15, false, "1234.5", 0},
        {-1234.5, 'd', 3, 15, true, "1234.500", 0},
        {100, 'd', 3, 3, false, "100", 0},
        {100, 'd', 0, 3, false, "100", 0},
        {123456789012.3456, 'd', 6, 15, true, "123456789012.345600", 0},
        {1e15, 'd', 3, 16, false, "1000000000000000", 0},
        {0.00012, 'd', 3, 3, false, "1.2", -4},
        {1e-20, 'd', 3, 3, false, "0", 0},
        {9.9996, 'd', 3, 15, true, "10.00", 0},
        {9.9996, 'd', 3, 15, false, "10", 0},
        {255.9, 'h', 3, 3, false, "ffh", 0},
        {1e20, 'H', 3, 3, false, "7FFFFFFFH", 0},
        {8, 'O', 3, 3, false, "10O", 0},
    };
    for (const auto& c : cases) {
        const real_text text = format_real(c.x, c.radix, c.precision, c.exponential_threshold, 15, c.trailing_zeros);
        EXPECT_EQ(text.digits, c.digits);
        EXPECT_EQ(text.exponent, c.exponent) << c.digits;
    }
}

TEST(number_text, literals_must_fit_32_bits_and_hold_one_point) {
    // Both values are 2^32 - 1, the largest that fits, and a leading zero does not count against
    // it.
    EXPECT_TRUE(octal_literal_fits("37777777777") && hex_literal_fits("0FFFFFFFF"));
    EXPECT_FALSE(octal_literal_fits("40000000000") || octal_literal_fits("8") || hex_literal_fits("100000000"));
    // The second argument is the index of the literal's last character, here the point in "12.".
    EXPECT_TRUE(decimal_literal_ok("12.", 2) && decimal_literal_ok("1.5m", 3));
    EXPECT_FALSE(decimal_literal_ok("1.2.", 3) || decimal_literal_ok(".", 0) || decimal_literal_ok("3Z", 1));
}

TEST(text_scanner, clamps_integers_and_reads_only_finite_reals) {
    text_scanner scanner(" +12 -99999999999 1e-999 2.5x");
    EXPECT_EQ(scanner.integer(), 12);
    // Out-of-range integers stop at the nearest limit instead of failing.
    EXPECT_EQ(scanner.integer(), INT_MIN);
    EXPECT_EQ(scanner.real(), 0.0);
    EXPECT_EQ(scanner.real(), 2.5);
    EXPECT_EQ(scanner.word(), "x");
    // Unlike the scanner, which leaves "x" behind after 2.5, this needs the whole text to be one
    // finite number.
    for (const char* text : {"nan", "inf", "1e999", "+-1", "1e-4x", ""})
        EXPECT_EQ(parse_real(text), std::nullopt) << text;
}

} // namespace
} // namespace solvane
