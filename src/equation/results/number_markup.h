// Numbers as they are shown: their marked-up texts, and the measuring and drawing of such texts.
//
// In a marked-up text `times_mark` is a multiplication dot, and what stands between '[' and ']' is raised.
#pragma once

#include "equation/results/result_format.h"
#include "eval/values/value_entry.h"

#include <optional>
#include <string>
#include <string_view>

namespace solvane {

struct dimension_vector;

inline constexpr char times_mark = '\x1B';

// The text of a real number, such as "-1.235<times_mark>10[5]". Empty when the number shows as a bare zero.
// Uses the radix, precision, exponential threshold, zero threshold and trailing zeros of the format.
[[nodiscard]] std::string format_result_number(double x, const result_format_settings& format);

// The same for an element of a matrix: a blank takes the place of a missing sign.
[[nodiscard]] std::string format_element_number(double x, const result_format_settings& format);

// Sets the smaller part to 0 when it is below 10^-tolerance times the larger.
[[nodiscard]] complex_number apply_complex_tolerance(complex_number z, int tolerance);

// The units of a result, each factor after a `times_mark`; empty for a pure number.
[[nodiscard]] std::string result_units_text(const dimension_vector& dimensions);

struct text_size {
    int width = 0;
    int height = 0;
};

// Both work in the current font. `row` is the baseline and `column` the left edge; the draw origin is added.
[[nodiscard]] text_size measure_number_text(std::string_view text);
// The column past the ink of a text drawn from column 0; none for a text without ink.
[[nodiscard]] std::optional<int> number_text_ink_end(std::string_view text);
// `ink_before` is the column past the ink of what stands just left of the text, by which a dot that begins the text is
// centred; it gives that column for what the text drew, none for a text without ink.
std::optional<int> draw_number_text(int row, int column, std::string_view text,
                                    std::optional<int> ink_before = std::nullopt);

} // namespace solvane
