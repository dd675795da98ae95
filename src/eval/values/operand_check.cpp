// Checks a stack entry against what an operator or function requires.
#include "eval/values/operand_check.h"

#include "eval/values/checked_arithmetic.h"
#include "eval/values/eval_errors.h"
#include "eval/values/value_stack.h"

#include <algorithm>
#include <functional>

namespace solvane {
namespace {

// Finds the first reason why a stack entry does not fit an argument code, or message::none if it
// fits. operand_fault() settles functions, files and plain arrays itself, then hands the entry to
// the vector or the scalar check. check_operand_types() turns the result into an error on the
// node. The order of the tests decides which message the user sees when several apply.
message scalar_fault(const value_entry& entry, arg_type_code code) {
    if (entry.is_array()) {
        return message::non_scalar_value;
    }
    if (code == arg_type_code::integer && (entry.has_imaginary() || not_an_integer(entry.re))) {
        return message::must_be_integer;
    }
    if ((code == arg_type_code::real || code == arg_type_code::nonzero_real) && entry.has_imaginary()) {
        return message::must_be_real;
    }
    if ((code == arg_type_code::nonzero || code == arg_type_code::nonzero_real) && entry.re == 0 && entry.im == 0) {
        return message::must_be_nonzero;
    }
    return message::none;
}

// Strictly increasing: the search looks for a neighbour pair where the first is not below the
// second, so 1, 2, 2 fails at the last pair. A single element passes. Only the first column is
// read, so the caller must have ruled out more.
bool is_increasing(const array_value& vector) {
    const double* first = vector.re;
    return first != nullptr &&
           std::adjacent_find(first, first + vector.rows, std::greater_equal<>()) == first + vector.rows;
}

message vector_fault(const value_entry& entry, arg_type_code code) {
    // A row of several columns is no vector here, but an array of one element is.
    if (!entry.is_array() || entry.array.cols > 1) {
        return message::must_be_vector;
    }
    // Reached with three codes only; the plain vector is the one that may be complex.
    if (code != arg_type_code::vector && entry.has_imaginary()) {
        return message::must_be_real;
    }
    if (code == arg_type_code::increasing_vector && !is_increasing(entry.array)) {
        return message::must_be_increasing;
    }
    return message::none;
}

// A function code accepts every entry unseen, so it comes first. Any other code refuses a function
// value, even `any`, which is why that test stands before the one for `any`.
message operand_fault(const value_entry& entry, arg_type_code code) {
    if (code == arg_type_code::function) {
        return message::none;
    }
    if (entry.is_function()) {
        return message::illegal_context;
    }
    if (code == arg_type_code::input_file || code == arg_type_code::output_file) {
        return message::none;
    }
    // A range carries the real bit, so it passes here and is then judged by its current value like
    // a scalar. Plots and pictures stop here.
    if (!entry.has(value_type::complex | value_type::array)) {
        return message::invalid;
    }
    if (code == arg_type_code::any) {
        return message::none;
    }
    // Must precede the last line, because takes_whole_array() is true for this code too and a
    // matrix would fail as a vector.
    if (code == arg_type_code::array) {
        return entry.is_array() ? message::none : message::must_be_array;
    }
    return takes_whole_array(code) ? vector_fault(entry, code) : scalar_fault(entry, code);
}

} // namespace

bool check_operand_types(eqn_region* region, expr_node* node, int position, arg_type_code code) {
    const message fault = operand_fault(stack_entry(position), code);
    return fault == message::none || set_eval_error(region, node, fault);
}

} // namespace solvane
