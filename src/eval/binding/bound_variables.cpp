// Gives sums and integrals their local variables, and works out the units of these operators and of derivatives.
#include "eval/binding/bound_variables.h"

#include "eval/binding/binder.h"
#include "eval/binding/checks.h"
#include "eval/binding/leaves.h"
#include "eval/binding/lists.h"
#include "eval/binding/scope.h"
#include "eval/units/dimensions.h"
#include "eval/values/eval_errors.h"
#include "eval/values/eval_state.h"

#include <cmath>

namespace solvane {
namespace {

bool require_pair(eqn_region* region, expr_node* node) {
    return node_is(node, node_kind::bind) || set_eval_error(region, node, message::missing_operand);
}

// A sum has the units of its terms. A product would have units that depend on the number of
// factors, m^3 for three lengths and m^4 for four, so its terms must have none.
bool take_units_of_terms(eqn_region* region, expr_node* node, expr_node* term) {
    copy_node_dimensions(node, term);
    return node->is(node_kind::sum) || node->is(node_kind::vbindsum) || require_dimensionless(region, term);
}

// The left operand pairs the two limits, the right one the variable and the body.
bool bind_between_limits(eqn_region* region, expr_node* node) {
    // Both pairs are checked before anything is read through them.
    if (!require_pair(region, node->left) || !require_pair(region, node->right)) {
        return false;
    }
    expr_node* lower = node->left->left;
    expr_node* upper = node->left->right;
    expr_node* variable = node->right->left;
    // The limits are bound before the variable becomes local, so in an integral over x from 0 to x
    // the upper limit means the x defined outside.
    if (!bind_both(region, lower, upper) || !require_same_units(region, lower, upper) ||
        !require_name(region, variable)) {
        return false;
    }
    give_value_cell(variable);
    // The limits have been found to agree, so either could supply the units: from 0 s to 5 s the
    // variable is a time.
    copy_node_dimensions(variable, lower);
    // The variable is visible only until this function returns, which covers the body and nothing
    // after it. It needs its cell by now, as the body's references are bound to it.
    const definition_context local(region, variable);
    return !evaluation_failed() && bind_node(region, node->right->right);
}

// The variable must have a definition, whose value is varied: a unit or a constant of that name will not do.
bool bind_differentiated(eqn_region* region, expr_node* variable, expr_node* body) {
    if (!require_name(region, variable)) {
        return false;
    }
    // The body is not bound in this case, so its own undefined names are marked only once the
    // variable has a definition.
    if (find_local_or_global_definition(variable) == nullptr) {
        return note_undefined_name(region, variable);
    }
    return bind_both(region, variable, body);
}

} // namespace

bool bind_range_sum_or_product(eqn_region* region, expr_node* node) {
    const expr_node* variable = node->left;
    // This relies on the operands having been bound, as it looks at the value that the name has
    // received.
    if (!is_name_operand(variable) || !variable->value->entry.is_range()) {
        return set_eval_error(region, node->left, message::must_be_range);
    }
    return take_units_of_terms(region, node, node->right);
}

bool bind_indexed_sum_or_product(eqn_region* region, expr_node* node) {
    return bind_between_limits(region, node) && take_units_of_terms(region, node, node->right->right);
}

bool bind_integral(eqn_region* region, expr_node* node) {
    resolve_name_type(node, builtin_variable::tol);
    if (!bind_between_limits(region, node)) {
        return false;
    }
    // The units are those of the body times those of the variable, for which the lower limit
    // stands in: m/s integrated over s gives m.
    copy_node_dimensions(node, node->right->right);
    return dims_add(region, node, node->left->left);
}

bool bind_derivative(eqn_region* region, expr_node* node) {
    if (!bind_differentiated(region, node->left, node->right)) {
        return false;
    }
    // Exponents are subtracted, so a body in m differentiated by a variable in s gives m/s.
    copy_node_dimensions(node, node->right);
    return dims_subtract(region, node, node->left);
}

bool bind_nth_derivative(eqn_region* region, expr_node* node) {
    expr_node* order = node->left;
    if (!require_pair(region, node->right) || !bind_node(region, order) || !require_dimensionless(region, order)) {
        return false;
    }
    expr_node* variable = node->right->left;
    expr_node* body = node->right->right;
    if (!bind_differentiated(region, variable, body)) {
        return false;
    }
    copy_node_dimensions(node, body);
    // Without units the order makes no difference to the result, so it may remain unknown until
    // evaluation. This also holds in the body of a function definition, where dims_all_zero() is
    // true of anything.
    if (dims_all_zero(variable) && dims_all_zero(body)) {
        return true;
    }
    // From here on the order decides the units, so its value must be known while binding.
    // Parentheses around it are looked through.
    const value_record* known_order = strip_groups(order)->value;
    if (known_order != nullptr && known_order->entry.has_imaginary()) {
        return set_eval_error(region, order, message::invalid_order);
    }
    if (known_order == nullptr || known_order->entry.type != value_type::real) {
        return set_eval_error(region, order, message::indeterminate_dimension);
    }
    // For order 2, a body in m and a variable in s, the exponent of s becomes 0 - 2 * 1 = -2,
    // giving m/s^2. Rounding keeps an order that is slightly off a whole number from leaving
    // fractional exponents.
    return dims_add_scaled(region, node, variable, -std::round(known_order->entry.re));
}

} // namespace solvane
