// The determinant, the inverse and the powers of a square matrix.

#include "numeric/builtins/linear_algebra.h"

#include "eval/operators/matrix_arithmetic.h"
#include "eval/operators/stack_arithmetic.h"
#include "eval/values/eval_errors.h"
#include "eval/values/eval_state.h"
#include "eval/values/value_stack.h"
#include "numeric/builtins/operands.h"
#include "numeric/kernels/lu.h"

#include <utility>

namespace solvane {

// Only a matrix with an imaginary part pays for the complex kernel; with im null the copy and the
// elimination stay real. Both results pass through return_scalar, so a determinant that is not
// finite becomes an overflow error.
void determinant_top() {
    const array_value& array = top_entry().array;
    return_scalar(1, array.im ? kernels::determinant(complex_matrix_of(array))
                              : kernels::determinant(real_matrix_of(array)));
}

// The kernel gives an empty optional when it finds no inverse. Both branches then fall through to
// the singularity error at the end, and the matrix stays on the stack.
void inverse_top() {
    const array_value& array = top_entry().array;
    if (array.im) {
        if (const std::optional<kernels::complex_matrix> inverse = kernels::inverse(complex_matrix_of(array)))
            return return_matrix(1, *inverse, value_type::complex);
    } else if (const std::optional<kernels::real_matrix> inverse = kernels::inverse(real_matrix_of(array))) {
        return return_matrix(1, *inverse);
    }
    set_math_error(math_error_type::singularity);
}

// A power of 1 matches no branch, which leaves the matrix as its own result.
void matrix_int_power(int n) {
    constexpr int highest_power = 10000;
    if (n > highest_power) {
        set_math_error(math_error_type::domain);
    } else if (n == 0) {
        // The matrix is replaced by its row count, the operand from which builtin_identity makes
        // the identity.
        return_scalar(1, top_entry().array.rows);
        builtin_identity();
    } else if (n > 1) {
        // The original stays below the running product, so each round can multiply by it again.
        // For n = 3 the top entry goes from A to A^2 to A^3 in two rounds.
        dup_stack_entry(0);
        for (int power = 1; power < n; ++power) {
            dup_stack_entry(-1);
            stack_multiply();
            // A high power can take up to 9999 products, so an interrupt is looked for after each
            // one.
            if (evaluation_failed() || poll_interrupt())
                return;
        }
        std::swap(stack_entry(-2), top_entry());
        drop_entries(1);
    }
}

} // namespace solvane
