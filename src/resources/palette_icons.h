// The pictures on the operator palette's buttons.
#pragma once

#include "platform/icon.h"

namespace solvane {

enum class palette_picture {
    next_set,     // see palette_set_icon
    greek_letter, // see greek_letter_icon
    definition,
    evaluation,
    global_definition,
    bold_equals,
    less_equal,
    greater_equal,
    not_equal,
    range,
    square_root,
    parentheses,
    magnitude,
    power,
    subscript,
    conjugate,
    line_break,
    summation,
    product,
    range_summation,
    range_product,
    integral,
    derivative,
    nth_derivative,
    matrix,
    vectorize,
    vector_sum,
    matrix_column,
    transpose,
    cross_product,
    xy_plot,
    polar_plot,
    surface_plot,
    contour_plot,
    infinity,
};

[[nodiscard]] platform::icon palette_icon(palette_picture picture);

// The Greek letter that is typed as this Roman one.
[[nodiscard]] platform::icon greek_letter_icon(char letter);

// An arrow over a row of dots, one for each set, with that of the shown set marked.
[[nodiscard]] platform::icon palette_set_icon(int shown, int count);

} // namespace solvane
