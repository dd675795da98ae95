// Arithmetic on arrays, matrix literals, and the other operators that make or measure an array.
#include "eval/operators/matrix_arithmetic.h"

#include "core/tree/matrix_template.h"
#include "eval/binding/lists.h"
#include "eval/operators/evaluate.h"
#include "eval/values/array_builder.h"
#include "eval/values/checked_arithmetic.h"
#include "eval/values/eval_errors.h"
#include "eval/values/eval_state.h"
#include "eval/values/floating_point_guard.h"
#include "eval/values/operand_check.h"
#include "eval/values/value_stack.h"
#include "numeric/builtins/elementary.h"
#include "numeric/builtins/linear_algebra.h"

#include <array>

namespace solvane {
namespace {

using scalar_operation = complex_number (*)(complex_number, complex_number);

// In the order of arithmetic_operation.
constexpr std::array<scalar_operation, 5> complex_op_table{
    complex_add, complex_subtract, complex_multiply, complex_divide, complex_power,
};

// A scalar stands for an array of any size that holds it everywhere.
complex_number element_of(const value_entry& operand, int row, int col) {
    return operand.is_array() ? operand.array.at(row, col) : operand.scalar();
}

// At least one operand must be an array, and it gives the shape: 2 minus the column (1, 5) is the
// column (1, -3). Both operands are read in place and replaced only at the end.
void matrix_elementwise_op(const value_entry& a, const value_entry& b, arithmetic_operation operation) {
    if (a.is_array() && b.is_array() && (a.array.rows != b.array.rows || a.array.cols != b.array.cols)) {
        set_math_error(message::array_size_mismatch);
        return;
    }
    const scalar_operation combine = complex_op_table[static_cast<std::size_t>(operation)];
    const array_value& shape = a.is_array() ? a.array : b.array;
    array_builder result(shape.rows, shape.cols);
    for (int col = 0; col < shape.cols; ++col) {
        // Once a step is refused, the remaining columns are run through without computing
        // anything, as each first test fails at once.
        for (int row = 0; row < shape.rows && continue_evaluation(); ++row) {
            result.set(row, col, combine(element_of(a, row, col), element_of(b, row, col)));
        }
    }
    result.replace_top_entries(2);
}

// The elements of a row or column, `step` apart in their blocks.
struct element_run {
    // Held by reference, so a run must not outlive the array that it reads.
    const array_value& array;
    int first;
    int step;

    [[nodiscard]] complex_number operator[](int i) const { return array.at(first + i * step); }
};

// Multiplies the two runs pairwise. The real case avoids complex products, and the imaginary part
// of the sum stays 0.
complex_number sum_of_products(element_run a, element_run b, int count) {
    complex_number sum;
    if (a.array.im == nullptr && b.array.im == nullptr) {
        for (int i = 0; i < count; ++i) {
            sum.re += checked_multiply(a[i].re, b[i].re);
        }
    } else {
        for (int i = 0; i < count; ++i) {
            const complex_number product = complex_multiply(a[i], b[i]);
            sum = {sum.re + product.re, sum.im + product.im};
        }
    }
    // The additions are not checked one by one. An overflow in them leaves an infinity or a NaN in
    // the sum, which this single test catches.
    if (!std::isfinite(sum.re) || !std::isfinite(sum.im)) {
        return {record_overflow(), 0};
    }
    return sum;
}

void matrix_multiply(const array_value& a, const array_value& b) {
    if (a.rows * b.cols > max_array_elements) {
        set_math_error(message::too_large_to_compute);
        return;
    }
    array_builder product(a.rows, b.cols);
    for (int col = 0; col < b.cols; ++col) {
        for (int row = 0; row < a.rows && continue_evaluation(); ++row) {
            // Elements of a column lie side by side, and those of a row are a stride apart. In a 2
            // by 3 array with a stride of 2, row 1 is read at 1, 3 and 5, while a column of `b` is
            // read in steps of 1.
            product.set(row, col, sum_of_products({a, row, a.stride}, {b, b.index(0, col), 1}, a.cols));
        }
    }
    product.replace_top_entries(2);
}

// The dot product does not conjugate.
void vector_dot_product(const array_value& a, const array_value& b) {
    replace_top_entries(2, sum_of_products({a, 0, 1}, {b, 0, 1}, a.rows));
}

// Two columns of one length give their dot product.
void multiply_arrays(const array_value& a, const array_value& b) {
    // Must be tested before the general product, which would refuse two columns of three because 1
    // is not 3. A 3 by 1 times a 1 by 1 array has unequal row counts and goes on to
    // matrix_multiply.
    if (a.cols == 1 && b.cols == 1 && a.rows == b.rows) {
        vector_dot_product(a, b);
    } else if (a.cols == b.rows) {
        matrix_multiply(a, b);
    } else {
        set_math_error(message::array_size_mismatch);
    }
}

// Takes integer powers of square matrices. A negative one inverts first, so an exponent of -2
// gives the square of the inverse.
void raise_matrix(const array_value& matrix, const value_entry& exponent) {
    if (exponent.has_imaginary() || not_an_integer(exponent.re) || matrix.rows != matrix.cols) {
        set_math_error(message::illegal_array_operation);
        return;
    }
    // Popping the exponent leaves the matrix on top, where inverse_top and matrix_int_power expect
    // it.
    const int power = checked_double_to_int(std::round(pop_entry().re));
    run_guarded([power] {
        if (power < 0) {
            inverse_top();
        }
        // The inversion may have failed, and then there is no matrix worth raising.
        if (!evaluation_failed()) {
            matrix_int_power(std::abs(power));
        }
    });
}

// Squares the real and imaginary parts separately, so a complex vector has a real length too. The
// column (3, 4) gives 9 + 16 = 25 and so 5.
double euclidean_length(const array_value& vector) {
    double sum = 0;
    for (int row = 0; row < vector.rows; ++row) {
        const complex_number z = vector.at(row);
        sum += checked_multiply(z.re, z.re) + checked_multiply(z.im, z.im);
    }
    return std::sqrt(checked_result(sum));
}

} // namespace

// Needs an array in at least one of the two top entries. Outside the vectorize operator, products
// and powers follow matrix rules; inside it, everything goes element by element. The columns (1,
// 2) and (3, 4) multiply to 11 in the first case and to (3, 8) in the second.
void matrix_op_dispatch(arithmetic_operation operation) {
    using enum arithmetic_operation;
    const value_entry& a = stack_entry(-2);
    const value_entry& b = stack_entry(-1);
    if (!eval_state.in_vectorize) {
        if ((operation == divide || operation == power) && b.is_array()) {
            return set_math_error(message::illegal_array_operation);
        }
        // With an array on the right already refused, the array must be `a`, so reading a.array is
        // valid here.
        if (operation == power) {
            return raise_matrix(a.array, b);
        }
        if (operation == multiply && a.is_array() && b.is_array()) {
            return multiply_arrays(a.array, b.array);
        }
    }
    // What arrives here outside vectorize is addition, subtraction, an array divided by a scalar,
    // or a product with one scalar.
    matrix_elementwise_op(a, b, operation);
}

void matrix_magnitude() {
    const array_value& array = top_entry().array;
    // The column test comes first, so a 1 by 1 array gives its absolute value and not its
    // determinant: 5 for an element of -5. A row of several elements is refused as not square.
    if (array.cols == 1) {
        replace_top_entries(1, {euclidean_length(array), 0});
    } else if (array.rows == array.cols) {
        run_guarded(determinant_top);
    } else {
        set_math_error(message::must_be_square);
    }
}

void matrix_literal_op(eqn_region* region, expr_node* first_link) {
    const int rows = matrix_rows(first_link);
    const int cols = matrix_cols(first_link);
    array_builder matrix(rows, cols);
    expr_node* link = first_link;
    // The links run through `left` and hold one element each in `right`. The second condition ends
    // the loop if the chain is shorter than the size promises.
    for (int i = 0; i < rows * cols && link->is(node_kind::inarray); ++i, link = link->left) {
        evaluate_node(region, link->right);
        if (evaluation_failed() || !check_operand_types(region, link->right, -1, arg_type_code::scalar)) {
            return;
        }
        const value_entry& element = pop_entry();
        // The elements are listed column by column. With 2 rows, element 3 goes to row 1 of column
        // 1, counting from 0.
        matrix.set_parts(i % rows, i / rows, element.parts(), element.scalar());
    }
    // Every element was popped after its evaluation, so the matrix is pushed without replacing
    // anything.
    matrix.replace_top_entries(0);
}

void cross_product_op() {
    constexpr int space = 3;
    const array_value& a = stack_entry(-2).array;
    const array_value& b = stack_entry(-1).array;
    if (a.rows != space || a.cols != 1 || b.rows != space || b.cols != 1) {
        set_math_error(message::must_be_3_vector);
        return;
    }
    array_builder product(space, 1);
    for (int i = 0; i < space; ++i) {
        // The indices go round in a circle: i = 0 takes 1 and 2, i = 1 takes 2 and 0, and i = 2
        // takes 0 and 1. This gives each component its right sign without a special case.
        const int j = (i + 1) % space;
        const int k = (i + 2) % space;
        product.set(i, 0, complex_subtract(complex_multiply(a.at(j), b.at(k)), complex_multiply(a.at(k), b.at(j))));
    }
    product.replace_top_entries(2);
}

void transpose_op() {
    const value_entry& matrix = top_entry();
    // Rows and columns change places, so a 2 by 3 operand gives a 3 by 2 result. The operand stays
    // on the stack until the last element is copied, as the loop reads from it.
    array_builder transposed(matrix.array.cols, matrix.array.rows);
    for (int i = 0; i < matrix.array.rows; ++i) {
        for (int j = 0; j < matrix.array.cols; ++j) {
            transposed.set_parts(j, i, matrix.parts(), matrix.array.at(i, j));
        }
    }
    transposed.replace_top_entries(1);
}

void builtin_identity() {
    const int size = checked_double_to_int(std::round(top_entry().re));
    // The test is made on the rounded size, so 0.4 counts as 0 and is a domain error.
    if (size < 1) {
        return set_math_error(math_error_type::domain);
    }
    if (size * size > max_array_elements) {
        return set_math_error(message::matrix_too_large);
    }
    array_builder identity(size, size);
    // Only the diagonal is written; the zeros elsewhere are those the builder starts with.
    for (int i = 0; i < size; ++i) {
        identity.set(i, i, {1, 0});
    }
    identity.replace_top_entries(1);
}

} // namespace solvane
