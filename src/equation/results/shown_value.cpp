// Reading the value and the units of a result.
#include "equation/results/shown_value.h"

#include "core/tree/expr_node.h"
#include "eval/values/checked_arithmetic.h"

namespace solvane {

// Finds the value behind a result leaf and turns its elements into the numbers shown. A value
// without the complex type, or an array with no rows or columns, counts as none. Elements from
// value_element go through in_result_units with the scale that unit_scale_of reads.
const value_entry* value_of_result(const expr_node* leaf) {
    if (leaf == nullptr || leaf->parent == nullptr || leaf->parent->value == nullptr)
        return nullptr;
    const value_entry& value = leaf->parent->value->entry;
    return value.has(value_type::complex) && value_rows(value) > 0 && value_columns(value) > 0 ? &value : nullptr;
}

double unit_scale_of(const expr_node* result_part) {
    const expr_node* units = result_part->right;
    const double scale = units != nullptr && units->value != nullptr ? units->value->entry.re : 0;
    return scale != 0 ? scale : 1;
}

complex_number value_element(const value_entry& value, int row, int column) {
    if (value.is_array())
        return value.array.at(row, column);
    return {value.has_real() ? value.re : 0, value.has_imaginary() ? value.im : 0};
}

std::optional<complex_number> in_result_units(complex_number z, double unit_scale) {
    if (unit_scale == 1 || unit_scale == 0)
        return z;
    // Both parts are tested before either is divided, so one part out of range drops the whole
    // number.
    if (quotient_overflows(z.re, unit_scale) || quotient_overflows(z.im, unit_scale))
        return std::nullopt;
    return complex_number{checked_divide(z.re, unit_scale), checked_divide(z.im, unit_scale)};
}

} // namespace solvane
