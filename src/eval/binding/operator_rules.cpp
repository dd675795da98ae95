// The binding rules of the plain operators, and the table of all rules.
#include "eval/binding/operator_rules.h"

#include "core/base/scoped_value.h"
#include "core/tree/eqn_region.h"
#include "equation/syntax/tree_queries.h"
#include "equation/syntax/tree_shapes.h"
#include "eval/binding/applications.h"
#include "eval/binding/binder.h"
#include "eval/binding/bound_variables.h"
#include "eval/binding/checks.h"
#include "eval/binding/definitions.h"
#include "eval/binding/lists.h"
#include "eval/binding/scope.h"
#include "eval/operators/by_operator.h"
#include "eval/recalc/recalculation.h"
#include "eval/units/dimensions.h"
#include "eval/values/eval_errors.h"
#include "eval/values/eval_state.h"
#include "plots/plot_hooks.h"

#include <array>

namespace solvane {
namespace {

// The message is a template argument so that a refusal has the plain signature that the table's
// function pointers need.
template <message Error>
bool refuse(eqn_region* region, expr_node* node) {
    return set_eval_error(region, node, Error);
}

bool accept(eqn_region*, expr_node*) {
    return true;
}

bool bind_placeholder(eqn_region* region, expr_node* node) {
    // An empty place is accepted as a whole expression. Anywhere else it is an operand that has
    // not been filled in.
    return is_top_expression(node) || set_eval_error(region, node, message::missing_operand);
}

bool keep_units(eqn_region*, expr_node* node) {
    // For an operator with two operands these are the units of the left one, a starting point that
    // bind_product and bind_quotient then adjust by those of the right.
    copy_node_dimensions(node, has_left_operand(node->kind) ? node->left : node->right);
    return true;
}

bool bind_addition(eqn_region* region, expr_node* node) {
    return require_same_units(region, node->left, node->right) && keep_units(region, node);
}

bool bind_comparison(eqn_region* region, expr_node* node) {
    // A comparison gives a pure number. The units are freed before the check, so a failed
    // comparison does not keep those of an earlier binding.
    free_node_dimensions(node);
    return require_same_units(region, node->left, node->right);
}

bool bind_product(eqn_region* region, expr_node* node) {
    return keep_units(region, node) && dims_add(region, node, node->right);
}

bool bind_quotient(eqn_region* region, expr_node* node) {
    return keep_units(region, node) && dims_subtract(region, node, node->right);
}

bool bind_square_root(eqn_region* region, expr_node* node) {
    // Halving the exponents turns square metres into metres.
    return keep_units(region, node) && dims_scale(region, node, 0.5);
}

bool bind_factorial(eqn_region* region, expr_node* node) {
    free_node_dimensions(node);
    return require_dimensionless(region, node->left);
}

// The units of a power are worked out now, so a base with units needs an exponent that is known already.
bool bind_power(eqn_region* region, expr_node* node) {
    if (!require_dimensionless(region, node->right)) {
        return false;
    }
    // A pure base gives a pure result whatever the exponent, so this case is settled before the
    // exponent's value is asked for. An exponent such as an unevaluated expression is therefore
    // fine here.
    if (dims_all_zero(node->left)) {
        free_node_dimensions(node);
        return true;
    }
    // The value is looked for inside the grouping parentheses. An exponent without a cell is not
    // known yet, so it cannot scale the units of the base.
    const value_record* exponent = strip_groups(node->right)->value;
    if (exponent == nullptr) {
        return set_eval_error(region, node, message::indeterminate_dimension);
    }
    if (exponent->entry.is_scalar() && exponent->entry.has_imaginary()) {
        return set_eval_error(region, node->right, message::dimension_to_nonreal_power);
    }
    // Complex scalars were refused above with a message of their own. This catches the other types
    // that are not real, such as an array.
    if (exponent->entry.type != value_type::real) {
        return set_eval_error(region, node->right, message::indeterminate_dimension);
    }
    // Metres to the power 3: the copied exponent 1 is multiplied by 3.
    return keep_units(region, node) && dims_scale(region, node, exponent->entry.re);
}

// The columns of a matrix literal or of a name's value; nothing for what is not known before it is evaluated.
std::optional<int> known_columns(expr_node* operand) {
    const expr_node* inside = strip_groups(operand);
    if (inside->is(node_kind::inarray)) {
        return static_cast<int>(inside->wide_value);
    }
    if (inside->value == nullptr || !inside->value->entry.has(value_type::complex)) {
        return std::nullopt;
    }
    // A scalar counts as one column, so that its magnitude keeps its units unchanged.
    return inside->value->entry.is_array() ? inside->value->entry.array.cols : 1;
}

// A determinant has the units of its elements to the power of its size.
bool bind_magnitude(eqn_region* region, expr_node* node) {
    keep_units(region, node);
    // Cleared before the early return, because an earlier binding of the same node may have set
    // it.
    node->flags.units_undecided = false;
    if (dims_all_zero(node) || eval_state.in_vectorize) {
        return true;
    }
    // Three columns of elements in metres give cubic metres. When the columns are not known yet,
    // the units are scaled by 1 for now, and units_undecided marks them as provisional.
    const std::optional<int> columns = known_columns(node->right);
    node->flags.units_undecided = !columns;
    return dims_scale(region, node, columns.value_or(1));
}

bool bind_vectorize(eqn_region* region, expr_node* node) {
    // The flag must be set while the operand is bound, because bind_magnitude reads it. That is
    // why this rule binds its operand itself instead of having it bound beforehand.
    const scoped_value inside(eval_state.in_vectorize, true);
    return bind_node(region, node->left) && keep_units(region, node);
}

bool bind_range(eqn_region* region, expr_node* node) {
    // A range must be the whole right side of a definition whose left side is a plain name. In
    // parentheses, in a sum, or assigned to an element, it is refused.
    if (!is_definition_node(node->parent) || node->parent->right != node || !node->parent->left->is(node_kind::name)) {
        return set_eval_error(region, node, message::illegal_context);
    }
    // In 0, 2 .. 10 the left operand is the list 0, 2 and the right one is 10. With a single first
    // value, front() and back() are the same item, and the first comparison below sets it against
    // itself.
    const std::vector<expr_node*> first_values = list_items(node->left);
    if (first_values.size() > 2) {
        return set_eval_error(region, node, message::illegal_range);
    }
    copy_node_dimensions(node, node->right);
    return require_same_units(region, first_values.back(), first_values.front()) &&
           require_same_units(region, first_values.front(), node->right);
}

bool is_index_of(const expr_node* index, const expr_node* node) {
    return is_one_of(node, {node_kind::subscript, node_kind::matcol}) && node->right == index;
}

// Meant for the outermost link of a list: bind_list binds the flattened items, so it does not come
// back here for an inner link, whose parent is itself a sequence and which would be refused.
bool list_may_stand_here(const expr_node* list) {
    const expr_node* parent = list->parent;
    if (is_one_of(parent, {node_kind::parens, node_kind::bracket})) {
        return is_index_of(parent, parent->parent) || is_one_of(parent->parent, {node_kind::pair, node_kind::surface});
    }
    if (node_is(parent, node_kind::range)) {
        return parent->left == list;
    }
    if (node_is(parent, node_kind::bind)) {
        return parent->right == list && node_is(parent->parent, node_kind::plot);
    }
    // A list as a definition's value needs a subscripted left side; with a plain name there it is
    // a misplaced comma.
    return is_one_of(parent, {node_kind::plot, node_kind::surface}) || is_index_of(list, parent) ||
           (is_definition_node(parent) && parent->left->is(node_kind::subscript));
}

bool bind_list(eqn_region* region, expr_node* list) {
    const std::vector<expr_node*> items = list_items(list);
    if (!bind_all(region, items)) {
        return false;
    }
    // The items are not compared, since the arguments of one function may differ in units; the
    // list just takes those of its first. The place of the list is judged last, so an error inside
    // an item is reported before a misplaced comma.
    copy_node_dimensions(list, items.front());
    return list_may_stand_here(list) || set_eval_error(region, list, message::misplaced_comma);
}

bool bind_matrix(eqn_region* region, expr_node* first_link) {
    const std::vector<expr_node*> elements = matrix_elements(first_link);
    if (!bind_all(region, elements)) {
        return false;
    }
    // Comparing neighbours takes one check fewer than there are elements, and a single element
    // passes without one.
    for (std::size_t i = 1; i < elements.size(); ++i) {
        if (!require_same_units(region, elements[i - 1], elements[i])) {
            return false;
        }
    }
    copy_node_dimensions(first_link, elements.front());
    return true;
}

bool bind_element(eqn_region* region, expr_node* node) {
    return bind_subscript(region, node) && keep_units(region, node);
}

bool bind_plot(eqn_region* region, expr_node* plot) {
    // Must be set before the operands are bound: traces_using reads it to find which traces a
    // range variable serves, and without it would answer all_traces.
    const scoped_value in_plot(binding.plot, plot);
    if (!evaluate_plot2d_operands(region, plot)) {
        return false;
    }
    // A plot that has a value is left as it is when nothing so far has asked for evaluation. A
    // plot without one asks for it itself.
    if (eval_state.must_evaluate || plot->value == nullptr) {
        eval_state.must_evaluate = true;
        prepare_plot_node(plot);
    }
    return true;
}

// The name is that of a file, and needs no definition.
bool bind_sketch(eqn_region* region, expr_node* sketch) {
    return require_name(region, sketch->left);
}

// Nothing here solves symbolically, so the operator's result stays an empty place.
bool solve_block_bind(eqn_region* region, expr_node* solve) {
    const expr_node* parent = solve->parent;
    // A solve that stands alone is accepted. One whose result is defined or computed has its old
    // result released, and then fails with the error on its right operand.
    const bool result_is_used =
        (node_is(parent, node_kind::define) && parent->right == solve) || node_is(parent, node_kind::compute);
    if (!result_is_used && !is_top_expression(solve)) {
        return set_eval_error(region, solve, message::illegal_context);
    }
    release_solve_result(region, nullptr);
    return !result_is_used || set_eval_error(region, solve->right, message::missing_operand);
}

struct rule_row {
    node_kind kind;
    binding_rule rule;
};

using enum operand_binding;

// A row that gives just a function gets operand_binding::first from the member's default. by_rule
// is needed where state must be set before the operands are bound, as in bind_vectorize and
// bind_plot, and it lets the limit rows refuse without binding their operands.
constexpr rule_row rule_rows[] = {
    {node_kind::null, {bind_placeholder}},
    {node_kind::parens, {keep_units, folded}},
    {node_kind::bracket, {keep_units, folded}},
    {node_kind::uminus, {keep_units, folded}},
    {node_kind::sqrt, {bind_square_root, folded}},
    {node_kind::absval, {bind_magnitude, folded}},
    {node_kind::plus, {bind_addition, folded}},
    {node_kind::minus, {bind_addition, folded}},
    {node_kind::eqnsplit, {bind_addition, folded}},
    {node_kind::times, {bind_product, folded}},
    {node_kind::crossprod, {bind_product, folded}},
    {node_kind::divide, {bind_quotient, folded}},
    {node_kind::power, {bind_power, folded}},

    {node_kind::sigmasum, {keep_units}},
    {node_kind::conjugate, {keep_units}},
    {node_kind::transpose, {keep_units}},
    {node_kind::surface, {keep_units}},
    {node_kind::factorial, {bind_factorial}},
    {node_kind::gthan, {bind_comparison}},
    {node_kind::lthan, {bind_comparison}},
    {node_kind::equals, {bind_comparison}},
    {node_kind::gteq, {bind_comparison}},
    {node_kind::lteq, {bind_comparison}},
    {node_kind::notequals, {bind_comparison}},
    {node_kind::subscript, {bind_element}},
    {node_kind::matcol, {bind_element}},
    {node_kind::range, {bind_range}},
    {node_kind::sum, {bind_range_sum_or_product}},
    {node_kind::prod, {bind_range_sum_or_product}},
    {node_kind::opholder, {refuse<message::missing_operator>}},
    {node_kind::bind, {accept}},
    {node_kind::bitmap, {accept}},
    {node_kind::picture, {accept}},

    {node_kind::define, {bind_definition, by_rule}},
    {node_kind::globeq, {bind_definition, by_rule}},
    {node_kind::pair, {bind_function_application, by_rule}},
    {node_kind::sequence, {bind_list, by_rule}},
    {node_kind::inarray, {bind_matrix, by_rule}},
    {node_kind::vectorize, {bind_vectorize, by_rule}},
    {node_kind::derivative, {bind_derivative, by_rule}},
    {node_kind::nthderiv, {bind_nth_derivative, by_rule}},
    {node_kind::integral, {bind_integral, by_rule}},
    {node_kind::vbindsum, {bind_indexed_sum_or_product, by_rule}},
    {node_kind::vbindprod, {bind_indexed_sum_or_product, by_rule}},
    {node_kind::plot, {bind_plot, by_rule}},
    {node_kind::sketch, {bind_sketch, by_rule}},
    {node_kind::solve, {solve_block_bind, by_rule}},
    {node_kind::compute, {refuse<message::illegal_context>, by_rule}},
    {node_kind::indefintg, {refuse<message::symbolic_operator_only>, by_rule}},
    {node_kind::limit, {refuse<message::symbolic_operator_only>, by_rule}},
    {node_kind::limitplus, {refuse<message::symbolic_operator_only>, by_rule}},
    {node_kind::limitmin, {refuse<message::symbolic_operator_only>, by_rule}},
};

// The rows are arranged by operator index at compile time, so binding_rule_of can index the table
// instead of searching it.
constexpr auto binding_rules = table_by_operator(rule_rows, &rule_row::rule);

} // namespace

const binding_rule& binding_rule_of(node_kind kind) {
    return binding_rules[static_cast<std::size_t>(operator_index(kind))];
}

bool bind_subscript(eqn_region* region, expr_node* node) {
    expr_node* indices = strip_groups(node->right);
    const int count = count_list_items(indices);
    // Tested before the general limit, so three indices on a matcol are reported as an illegal
    // superscript, not as too many subscripts.
    if (node->is(node_kind::matcol) && count > 1) {
        return set_eval_error(region, node, message::illegal_superscript);
    }
    if (count > 2) {
        return set_eval_error(region, node, message::too_many_subscripts);
    }
    if (!require_dimensionless_args(region, indices)) {
        return false;
    }
    resolve_name_type(node, builtin_variable::origin);
    const std::optional<int> origin = origin_value(region, node);
    // Without a usable ORIGIN the node gets 0 and the binding fails. With an ORIGIN of 1 the node
    // holds 1.
    node->small_value = origin.value_or(0);
    return origin.has_value();
}

} // namespace solvane
