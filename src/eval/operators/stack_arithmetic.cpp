// The four operations on scalars; arrays are passed on.
#include "eval/operators/stack_arithmetic.h"

#include "eval/operators/matrix_arithmetic.h"
#include "eval/values/checked_arithmetic.h"
#include "eval/values/value_stack.h"

namespace solvane {
namespace {

template <arithmetic_operation Operation, complex_number (*OnScalars)(complex_number, complex_number)>
void combine_top_entries() {
    if (stack_entry(-2).is_array() || top_entry().is_array()) {
        matrix_op_dispatch(Operation);
        return;
    }
    const value_entry& right = pop_entry();
    value_entry& left = top_entry();
    const complex_number result = OnScalars(left.scalar(), right.scalar());
    if constexpr (Operation == arithmetic_operation::add || Operation == arithmetic_operation::subtract) {
        // A sum keeps every part that its terms have: 1 + 0i is how a solver is given a complex guess.
        left.set_parts(left.parts() | right.parts(), result);
    } else {
        left.set_scalar(result);
    }
}

} // namespace

void stack_add() {
    combine_top_entries<arithmetic_operation::add, complex_add>();
}

void stack_subtract() {
    combine_top_entries<arithmetic_operation::subtract, complex_subtract>();
}

void stack_multiply() {
    combine_top_entries<arithmetic_operation::multiply, complex_multiply>();
}

void stack_divide() {
    combine_top_entries<arithmetic_operation::divide, complex_divide>();
}

} // namespace solvane
