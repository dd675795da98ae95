// The signs of mathematics that are drawn rather than taken from a font, so that they suit every face and can grow
// with what they enclose. Coordinates are relative to the draw origin.
#pragma once

#include "equation/layout/metrics.h"

#include <string_view>

namespace solvane {

struct box;

// The letters, in UTF-8, that the text of a page holds for the signs drawn here (`sign_letters`).
namespace sign_text {
constexpr std::string_view plus = "+";
constexpr std::string_view minus = "\xE2\x88\x92"; // U+2212
constexpr std::string_view times = "\xC2\xB7";     // U+00B7, the middle dot
constexpr std::string_view cross = "\xC3\x97";     // U+00D7
constexpr std::string_view equals = "=";
constexpr std::string_view not_equal = "\xE2\x89\xA0"; // U+2260
constexpr std::string_view define = ":=";
constexpr std::string_view global_define = "\xE2\x89\xA1"; // U+2261, identical to
constexpr std::string_view less = "<";
constexpr std::string_view greater = ">";
constexpr std::string_view less_or_equal = "\xE2\x89\xA4";     // U+2264
constexpr std::string_view greater_or_equal = "\xE2\x89\xA5";  // U+2265
constexpr std::string_view arrow = "\xE2\x86\x92";             // U+2192
constexpr std::string_view root = "\xE2\x88\x9A";              // U+221A
constexpr std::string_view sum = "\xE2\x88\x91";               // U+2211
constexpr std::string_view product = "\xE2\x88\x8F";           // U+220F
constexpr std::string_view integral = "\xE2\x88\xAB";          // U+222B
constexpr std::string_view ellipsis = "\xE2\x80\xA6";          // U+2026
constexpr std::string_view vertical_ellipsis = "\xE2\x8B\xAE"; // U+22EE
} // namespace sign_text

// Where a sign between two operands goes: the baseline, and the column of its middle.
struct sign_place {
    int baseline = 0;
    int column = 0;
    glyph_metrics font;
};

void draw_plus_sign(const sign_place& at);
void draw_minus_sign(const sign_place& at);
void draw_times_dot(const sign_place& at);
void draw_cross_sign(const sign_place& at);
void draw_equals_sign(const sign_place& at);
void draw_bold_equals(const sign_place& at);
void draw_not_equals_sign(const sign_place& at);
void draw_define_sign(const sign_place& at);
void draw_global_define_sign(const sign_place& at);
void draw_less_sign(const sign_place& at);
void draw_greater_sign(const sign_place& at);
void draw_less_or_equal_sign(const sign_place& at);
void draw_greater_or_equal_sign(const sign_place& at);
void draw_arrow(const sign_place& at);
void draw_operator_placeholder(const sign_place& at);

// The column at which a sign's ink stands in the middle of the gap between two inks: from `ink_end`, the column past
// the ink before it, up to `ink_start`.
[[nodiscard]] int times_dot_column(int ink_end, int ink_start, const glyph_metrics& font);
[[nodiscard]] int plus_sign_column(int ink_end, int ink_start, const glyph_metrics& font);

// A rule of the font's thickness; both ends are included.
void draw_horizontal_rule(int row, int left, int right, const glyph_metrics& font);
void draw_vertical_rule(int column, int top, int bottom, const glyph_metrics& font);

// The bar of a fraction between two columns, and a minus as long: the sign of what begins two columns past its end,
// with which it is read as one word.
void draw_axis_rule(int baseline, int left, int right, const glyph_metrics& font);
void draw_minus_rule(int baseline, int left, int right, const glyph_metrics& font);

// Text in the current font, and in the plain Variables face at the current font's size.
void draw_text_at(int baseline, int column, std::string_view text);
void draw_sign_text_at(int baseline, int column, std::string_view text);

// ---- Signs that grow with a box

// These stand just inside the box's left and right edges. A group that is still open has no closing one.
void draw_short_parens(const box& area, bool closing);
void draw_round_parens(const box& area, bool closing, const glyph_metrics& font);
void draw_square_brackets(const box& area, bool closing, const glyph_metrics& font);

// The radical fills the box left of `operand_left`, and its bar runs on to the right edge.
void draw_radical(const box& area, int operand_left, const glyph_metrics& font);

// An arrow along the top of the box.
void draw_vector_arrow(const box& area, const glyph_metrics& font);

// Each fills the box.
void draw_sum_sign(const box& area);
void draw_product_sign(const box& area);
void draw_integral_sign(const box& area, const glyph_metrics& font);

} // namespace solvane
