// The value of an evaluation as it is shown: in the units that the user typed after it.
#pragma once

#include "eval/values/value_entry.h"

#include <optional>

namespace solvane {

struct expr_node;

// The value that a result leaf shows, which its parent holds; null when there is none.
[[nodiscard]] const value_entry* value_of_result(const expr_node* leaf);

// What every number of an `ovalue` node is divided by: the value of its units, or 1 when that is missing or 0.
[[nodiscard]] double unit_scale_of(const expr_node* result_part);

// A scalar counts as one row and one column.
[[nodiscard]] inline int value_rows(const value_entry& value) {
    return value.is_array() ? value.array.rows : 1;
}

[[nodiscard]] inline int value_columns(const value_entry& value) {
    return value.is_array() ? value.array.cols : 1;
}

// A part that the value does not have is 0.
[[nodiscard]] complex_number value_element(const value_entry& value, int row, int column);

// A number in the result's units, which divide it unless they are missing (1), as the region shows it: nothing where a
// part is too large for the checked range, for the region then shows "overflow", and 0 below that range.
[[nodiscard]] std::optional<complex_number> in_result_units(complex_number z, double unit_scale);

} // namespace solvane
