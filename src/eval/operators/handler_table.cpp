// The table of operator handlers.
#include "eval/operators/handler_table.h"

#include "core/base/scoped_value.h"
#include "eval/binding/lists.h"
#include "eval/operators/assignment.h"
#include "eval/operators/by_operator.h"
#include "eval/operators/evaluate.h"
#include "eval/operators/graphics.h"
#include "eval/operators/matrix_arithmetic.h"
#include "eval/operators/range_variables.h"
#include "eval/operators/stack_arithmetic.h"
#include "eval/operators/subscripts.h"
#include "eval/operators/sums.h"
#include "eval/operators/user_functions.h"
#include "eval/values/eval_state.h"
#include "numeric/builtins/arrays.h"
#include "numeric/builtins/calculus.h"
#include "numeric/builtins/comparisons.h"
#include "numeric/builtins/elementary.h"
#include "numeric/builtins/special_functions.h"

namespace solvane {
namespace {

// For a routine that needs nothing but the stack.
template <void (*Routine)()>
void on_stack(eqn_region*, expr_node*) {
    // The routine has no node to blame, so it reports trouble as a math error. The walk has made
    // the operator the current node before the call, and eval_subexpression attaches the pending
    // error afterwards.
    Routine();
}

// Leaves one value on the stack for each item. After a failure evaluate_node does nothing, so the
// remaining items are passed over without a test here.
void list_op(eqn_region* region, expr_node* list) {
    for_each_item(list, [region](expr_node* item) { evaluate_node(region, item); });
}

// The flag must be up before the operand is walked, which is why the row says by_handler: an
// operand evaluated by walk_by_table would have been computed without it. The earlier setting
// comes back on return, so nested uses do not switch it off too soon.
void vectorize_op(eqn_region* region, expr_node* node) {
    const scoped_value inside(eval_state.in_vectorize, true);
    evaluate_node(region, node->left);
}

// A row pairs an operator with its entry. Rows may stand in any order, but if two kinds share an
// operator index, the later row replaces the earlier one.
struct handler_row {
    node_kind kind;
    op_handler handler;
};

using enum operand_handling;

// A row without a second member gets `evaluated`, so its handler must check the operand types
// itself. For plus, minus, times and divide the walk computes real operands directly and uses the
// row for the rest, such as arrays, complex numbers or a zero divisor. An operator that gets no
// row has a null handler, and walk_by_table then just leaves its operands' values on the stack.
constexpr handler_row handler_rows[] = {
    {node_kind::plus, {on_stack<stack_add>, checked}},
    {node_kind::eqnsplit, {on_stack<stack_add>, checked}},
    {node_kind::minus, {on_stack<stack_subtract>, checked}},
    {node_kind::times, {on_stack<stack_multiply>, checked}},
    {node_kind::divide, {on_stack<stack_divide>, checked}},
    {node_kind::power, {on_stack<stack_power>, checked}},
    {node_kind::crossprod, {on_stack<cross_product_op>, checked}},
    {node_kind::transpose, {on_stack<transpose_op>, checked}},
    {node_kind::sigmasum, {vector_sum_op, checked}},
    {node_kind::range, {range_op, checked}},
    {node_kind::derivative, {derivative_op, checked}},

    {node_kind::uminus, {on_stack<negate_op>, per_element}},
    {node_kind::conjugate, {on_stack<conjugate_op>, per_element}},
    {node_kind::sqrt, {on_stack<sqrt_op>, vectorized}},
    {node_kind::absval, {magnitude_op, vectorized}},
    {node_kind::factorial, {factorial_op, vectorized}},
    {node_kind::gthan, {greater_op, vectorized}},
    {node_kind::lthan, {less_op, vectorized}},
    {node_kind::gteq, {greater_equal_op, vectorized}},
    {node_kind::lteq, {less_equal_op, vectorized}},
    {node_kind::equals, {equals_compare_op, vectorized}},
    {node_kind::notequals, {not_equals_op, vectorized}},

    {node_kind::subscript, {subscript_op}},
    {node_kind::matcol, {subscript_op}},
    {node_kind::nthderiv, {nth_derivative_op}},
    {node_kind::surface, {surface_plot_op}},

    {node_kind::sequence, {list_op, by_handler}},
    {node_kind::vectorize, {vectorize_op, by_handler}},
    {node_kind::pair, {function_apply_op, by_handler}},
    {node_kind::inarray, {matrix_literal_op, by_handler}},
    {node_kind::define, {definition_op, by_handler}},
    {node_kind::globeq, {definition_op, by_handler}},
    {node_kind::sum, {range_accumulate, by_handler}},
    {node_kind::prod, {range_accumulate, by_handler}},
    {node_kind::vbindsum, {indexed_accumulate, by_handler}},
    {node_kind::vbindprod, {indexed_accumulate, by_handler}},
    {node_kind::integral, {integral_op, by_handler}},
    {node_kind::plot, {xy_plot_op, by_handler}},
    {node_kind::sketch, {read_picture_or_data_file, by_handler}},
};

// Built during compilation, so an index beyond the table would stop the build instead of
// corrupting memory at run time.
constexpr auto op_handler_table = table_by_operator(handler_rows, &handler_row::handler);

} // namespace

// The reference points into a constant table that lives as long as the program, so the walk can
// hold it while handlers evaluate further nodes.
const op_handler& op_handler_of(node_kind kind) {
    return op_handler_table[static_cast<std::size_t>(operator_index(kind))];
}

} // namespace solvane
