// Extremes, sums, joining, sorting and reversing of arrays.

#include "numeric/builtins/arrays.h"

#include "eval/binding/lists.h"
#include "eval/binding/scope.h"
#include "eval/values/checked_arithmetic.h"
#include "eval/values/eval_errors.h"
#include "eval/values/value_stack.h"
#include "numeric/builtins/operands.h"
#include "numeric/kernels/statistics.h"
#include "resources/message.h"

#include <algorithm>
#include <cmath>

namespace solvane {
namespace {

// Takes array operands from the value stack, works on them column by column or line by line, and
// puts one result in their place. Each builtin tells return_scalar, return_matrix or
// replace_top_entries how many entries the result replaces; after an error it returns without a
// result. Sorting runs in stages: key_line finds the row or column to sort by, sort_keys reads its
// numbers, the kernel turns them into an order, and permute_rows_or_columns builds the new array
// from it.
double extreme_of_block(const double* block, const array_value& shape, bool largest) {
    // A part that the array does not have counts as 0, so the imaginary extreme of a real array is
    // 0.
    if (!block)
        return 0;
    // Starting from an element rather than from 0 keeps the result right when all elements lie on
    // one side of 0. The block must hold at least one.
    double extreme = block[0];
    for (int column = 0; column < shape.cols; ++column) {
        // The elements of a column lie next to each other in the block, so a span covers one
        // column at a time.
        for (const double element : std::span(block + shape.index(0, column), shape.rows))
            extreme = largest ? std::max(extreme, element) : std::min(extreme, element);
    }
    return extreme;
}

// Says which lines change places; the elements within each such line stay together.
enum class line_kind { row, column };

// Line k of the result is line order[k] of the array.
kernels::complex_matrix permute_rows_or_columns(const array_value& array, const std::vector<int>& order,
                                                line_kind moved) {
    // With order {2, 0, 1} and rows moved, row 0 of the result is row 2 of the array, then come
    // rows 0 and 1.
    kernels::complex_matrix result(array.rows, array.cols);
    for (int column = 0; column < array.cols; ++column) {
        for (int row = 0; row < array.rows; ++row)
            result(row, column) =
                to_complex(moved == line_kind::row ? array.at(order[row], column) : array.at(row, order[column]));
    }
    return result;
}

// Complex elements are ordered by their real parts, where the array has any.
std::vector<double> sort_keys(const array_value& array, int line, line_kind moved) {
    const double* block = array.re ? array.re : array.im;
    std::vector<double> keys(moved == line_kind::row ? array.rows : array.cols);
    // If the array has neither part, the loop does not run and the keys all stay 0.
    for (int index = 0; block && index < std::ssize(keys); ++index)
        keys[index] = block[moved == line_kind::row ? array.index(index, line) : array.index(line, index)];
    return keys;
}

// The row or column, counted from 0, that the top entry names.
std::optional<int> key_line(eqn_region* region, expr_node* node, int line_count) {
    const std::optional<double> origin = lookup_variable_value(region, node, builtin_variable::origin);
    if (!origin)
        return std::nullopt;
    // The entry is rounded but the origin is cut: entry 2.6 with origin 1.5 gives 3 - 1 = 2. The
    // range is tested while the number is still a double, since converting one too large for an
    // int is undefined.
    const double line = std::round(top_entry().re) - std::trunc(*origin);
    if (line < 0 || line >= line_count) {
        set_eval_error(region, node, message::index_out_of_bounds);
        return std::nullopt;
    }
    return static_cast<int>(line);
}

} // namespace

void max_min_builtin(eqn_region* /*region*/, expr_node* /*node*/, function_id id) {
    const array_value& array = top_entry().array;
    const bool largest = id == function_id::max;
    // The two parts are searched apart, so the result need not be an element: for 1+5i and 3+2i
    // the maximum is 3+5i.
    return_scalar(1, {extreme_of_block(array.re, array, largest), extreme_of_block(array.im, array, largest)});
}

void last_length_builtin(eqn_region* region, expr_node* node, function_id id) {
    const int length = top_entry().array.rows;
    // The length does not depend on the origin, the last index does: three elements give 2 with
    // origin 0 and 3 with origin 1.
    if (id == function_id::length)
        return_scalar(1, length);
    else if (const std::optional<double> origin = lookup_variable_value(region, node, builtin_variable::origin))
        return_scalar(1, length - 1 + std::trunc(*origin));
}

void augment_builtin(eqn_region* region, expr_node* node) {
    const value_entry& left = stack_entry(-2);
    const value_entry& right = top_entry();
    if (left.array.rows != right.array.rows) {
        set_eval_error(region, argument_node_at(node, 0, 2), message::array_size_mismatch);
        set_eval_error(region, argument_node_at(node, 1, 2), message::array_size_mismatch);
        return;
    }
    // Tested before the joined matrix is allocated.
    if (left.array.size() + right.array.size() > max_array_elements) {
        set_eval_error(region, node, message::subscript_too_large);
        return;
    }
    kernels::complex_matrix joined(left.array.rows, left.array.cols + right.array.cols);
    const kernels::complex_matrix first = complex_matrix_of(left.array);
    const kernels::complex_matrix second = complex_matrix_of(right.array);
    // Elements are stored column after column, so with equal row counts the second array's columns
    // simply follow the first's. The first copy returns the place where the second must go on.
    std::ranges::copy(second.elements(), std::ranges::copy(first.elements(), joined.elements().begin()).out);
    return_matrix(2, joined, left.type | right.type);
}

void sort_builtin(eqn_region* region, expr_node* node, function_id id) {
    const int arguments = id == function_id::sort ? 1 : 2;
    const value_entry& entry = stack_entry(-arguments);
    const line_kind moved = id == function_id::rsort ? line_kind::column : line_kind::row;
    // The key line runs across the lines that move: csort moves rows and is given a column, rsort
    // the reverse. Plain sort has no such operand and uses column 0.
    const std::optional<int> line =
        id == function_id::sort ? 0
                                : key_line(region, node, moved == line_kind::row ? entry.array.cols : entry.array.rows);
    if (!line)
        return;
    const std::vector<int> order = kernels::sorted_order(sort_keys(entry.array, *line, moved));
    return_matrix(arguments, permute_rows_or_columns(entry.array, order, moved), entry.type);
}

void reverse_builtin(eqn_region* /*region*/, expr_node* /*node*/) {
    kernels::complex_matrix reversed = complex_matrix_of(top_entry().array);
    // Each column is reversed on its own in a copy, so rows change places and columns do not.
    for (int column = 0; column < reversed.columns(); ++column)
        std::ranges::reverse(reversed.column(column));
    return_matrix(1, reversed, top_entry().type);
}

void tr_builtin(eqn_region* /*region*/, expr_node* /*node*/) {
    const array_value& array = top_entry().array;
    if (array.rows != array.cols) {
        set_math_error(message::must_be_square);
        return;
    }
    complex_number trace;
    for (int index = 0; index < array.rows; ++index)
        trace = complex_add(trace, array.at(index, index));
    replace_top_entries(1, trace);
}

void vector_sum_op(eqn_region* region, expr_node* node) {
    const array_value& array = top_entry().array;
    // One row or one column will do; the sum does not depend on which.
    if (array.rows != 1 && array.cols != 1)
        set_eval_error(region, node, message::must_be_vector);
    else if (const std::optional<kernels::complex> sum = kernels::sum_with_limit(complex_matrix_of(array).elements()))
        return_scalar(1, *sum);
    else
        set_math_error(math_error_type::overflow);
}

} // namespace solvane
