// eigenvals and eigenvec.

#include "numeric/builtins/eigen.h"

#include "eval/values/eval_errors.h"
#include "eval/values/random_numbers.h"
#include "eval/values/value_stack.h"
#include "numeric/builtins/operands.h"
#include "numeric/kernels/eigen.h"
#include "resources/message.h"

namespace solvane {
namespace {

// An eigenvector is the same at every evaluation, and takes nothing from the worksheet's own random sequence.
class fixed_random_sequence {
public:
    // state_ is initialized before this body runs, so it holds the worksheet's state and not the
    // fixed one.
    fixed_random_sequence() { set_random_state(1); }
    // Runs on every way out of the scope, an early return included.
    ~fixed_random_sequence() { set_random_state(state_); }
    // A copy would put the state back a second time, perhaps after others have drawn from the
    // sequence.
    fixed_random_sequence(const fixed_random_sequence&) = delete;
    fixed_random_sequence& operator=(const fixed_random_sequence&) = delete;

private:
    std::uint32_t state_ = get_random_state();
};

bool require_square(const array_value& array) {
    if (array.rows != array.cols)
        set_math_error(message::must_be_square);
    return array.rows == array.cols;
}

} // namespace

void eigenvals_builtin(eqn_region* region, expr_node* node) {
    if (!require_square(top_entry().array))
        return;
    if (top_entry().has_imaginary()) {
        set_math_error(message::must_be_real);
        return;
    }
    const kernels::eigen_result result = kernels::eigenvalues(real_matrix_of(top_entry().array), poll_interrupt);
    // The result has complex entries even where the imaginary parts are all 0, because a real
    // matrix can have complex eigenvalues.
    if (require_done(region, node, result.status))
        return_vector(1, result.values, value_type::complex);
}

void eigenvec_builtin(eqn_region* region, expr_node* node) {
    // The matrix lies below the eigenvalue. This refers to the entry on the stack, so it must not
    // be used once return_vector has replaced both.
    const array_value& matrix = stack_entry(-2).array;
    if (!require_square(matrix))
        return;
    // Needs its name: a temporary would end with this statement and restore the state before the
    // iteration draws its numbers.
    const fixed_random_sequence sequence;
    const kernels::eigen_result result =
        kernels::inverse_iteration(complex_matrix_of(matrix), to_complex(top_entry().scalar()), random_uniform);
    if (require_done(region, node, result.status))
        return_vector(2, result.values, value_type::complex);
}

} // namespace solvane
