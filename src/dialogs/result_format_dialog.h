// Numerical Format: how results are shown, in the whole worksheet or in the evaluation at the cursor.
#pragma once

#include <optional>
#include <string>

namespace solvane {

enum class result_format_control {
    zero_tolerance = 301,
    exponential_threshold,
    precision,
    complex_tolerance,
    decimal,
    hex,
    octal,
    letter_i,
    letter_j,
    imaginary_group = 311,
    zero_tolerance_label = 319,
    zero_tolerance_range,
    global,
    local,
    trailing_zeros = 5015,
    matrix_display,
};

// The argument of `format`.
[[nodiscard]] std::optional<std::string> run_result_format_dialog();

} // namespace solvane
