// Copies of stack entries for the kernels, and the installing of their results.

#include "numeric/builtins/operands.h"

#include "eval/values/array_builder.h"
#include "eval/values/eval_errors.h"
#include "eval/values/value_stack.h"
#include "resources/message.h"

#include <algorithm>
#include <cmath>

namespace solvane {
namespace {

// A double converts to a complex number with imaginary part 0, so this one test serves real and
// complex elements alike.
bool is_finite(kernels::complex z) {
    return std::isfinite(z.real()) && std::isfinite(z.imag());
}

template <class Number>
void return_array(int count, int rows, int columns, std::span<const Number> elements, value_type_flags parts) {
    // The test comes before anything is built or replaced, so on overflow the operands are still
    // on the stack.
    if (!std::ranges::all_of(elements, is_finite)) {
        set_math_error(math_error_type::overflow);
        return;
    }
    array_builder builder(rows, columns);
    const auto fill = [&](std::span<double> part, auto part_of) {
        for (std::size_t index = 0; index < part.size(); ++index)
            part[index] = part_of(elements[index]);
    };
    // The flags decide which parts the new array gets. Asking for only the real part of a complex
    // result drops its imaginary part, as the inverse real Fourier transform does with its
    // rounding residue.
    if (parts & value_type::real)
        fill(builder.real_part(), [](Number z) { return std::real(z); });
    if (parts & value_type::imaginary)
        fill(builder.imaginary_part(), [](Number z) { return std::imag(z); });
    // The operands go only once the elements have been copied out.
    builder.replace_top_entries(count);
}

// An absent part has a null block and must give length 0, or the span would claim rows that are
// not there.
std::span<const double> column_of(const double* block, int rows) {
    return {block, block ? static_cast<std::size_t>(rows) : 0};
}

} // namespace

// Elements go through at(), which yields both parts together, so a real, imaginary or complex
// array takes the same path.
kernels::complex_matrix complex_matrix_of(const array_value& array) {
    kernels::complex_matrix copy(array.rows, array.cols);
    for (int column = 0; column < array.cols; ++column) {
        for (int row = 0; row < array.rows; ++row)
            copy(row, column) = to_complex(array.at(row, column));
    }
    return copy;
}

// Reads the real part alone, so a caller with a possible imaginary part must test im first, as
// determinant_top and inverse_top do.
kernels::real_matrix real_matrix_of(const array_value& array) {
    kernels::real_matrix copy(array.rows, array.cols);
    // Without a real part the loop never starts, and the new matrix keeps its initial zeros.
    // Otherwise whole columns are copied, which relies on the elements of a column lying next to
    // each other from index(0, column).
    for (int column = 0; array.re && column < array.cols; ++column)
        std::copy_n(array.re + array.index(0, column), array.rows, copy.column(column).begin());
    return copy;
}

// The span points into the array's own storage, so it must not be used after the entry is replaced
// or dropped. Only the first column is covered.
std::span<const double> real_column(const array_value& vector) {
    return column_of(vector.re, vector.rows);
}

std::span<const double> imaginary_column(const array_value& vector) {
    return column_of(vector.im, vector.rows);
}

// Both parts must be finite. On overflow the operands are left where they are, and the error alone
// marks the failure.
void return_scalar(int count, kernels::complex result) {
    if (is_finite(result))
        replace_top_entries(count, {result.real(), result.imag()});
    else
        set_math_error(math_error_type::overflow);
}

void return_matrix(int count, const kernels::complex_matrix& result, value_type_flags parts) {
    return_array(count, result.rows(), result.columns(), result.elements(), parts);
}

void return_matrix(int count, const kernels::real_matrix& result) {
    return_array(count, result.rows(), result.columns(), result.elements(), value_type::real);
}

void return_vector(int count, std::span<const kernels::complex> result, value_type_flags parts) {
    return_array(count, static_cast<int>(result.size()), 1, result, parts);
}

void return_vector(int count, std::span<const double> result) {
    return_array(count, static_cast<int>(result.size()), 1, result, value_type::real);
}

// Success is the default case, so any outcome without a case of its own counts as done.
// set_eval_error returns false, which lets a failure be attached and reported in one statement.
bool require_done(eqn_region* region, expr_node* node, kernels::outcome status) {
    switch (status) {
    case kernels::outcome::singular: return set_eval_error(region, node, message::singularity);
    case kernels::outcome::not_converging: return set_eval_error(region, node, message::not_converging);
    case kernels::outcome::stopped: return false; // whatever stopped it has said why
    default: return true;
    }
}

} // namespace solvane
