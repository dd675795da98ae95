// The checks of names, units and argument counts that binding makes.
#include "eval/binding/checks.h"

#include "eval/binding/lists.h"
#include "eval/binding/scope.h"
#include "eval/units/dimensions.h"
#include "eval/values/checked_arithmetic.h"
#include "eval/values/eval_errors.h"
#include "eval/values/names.h"

#include <algorithm>

namespace solvane {

// Exponents can be results of arithmetic, as in roots and fractional powers, so they are compared
// nearly and not exactly.
bool dims_equal(const dimension_vector& a, const dimension_vector& b) {
    return scope.units_suspended || std::ranges::equal(a.exponents, b.exponents, nearly_equal);
}

// A node without a dimension vector counts as dimensionless.
bool dims_all_zero(const expr_node* node) {
    return node->dimensions == nullptr || dims_equal(*node->dimensions, {});
}

// Both nodes are marked, as neither can be told to be the wrong one.
bool require_same_units(eqn_region* region, expr_node* a, expr_node* b) {
    if (dims_equal(node_dimensions(a), node_dimensions(b))) {
        return true;
    }
    set_eval_error(region, a, message::incompatible_units);
    return set_eval_error(region, b, message::incompatible_units);
}

bool require_dimensionless(eqn_region* region, expr_node* node) {
    return dims_all_zero(node) || set_eval_error(region, node, message::must_be_dimensionless);
}

// This stops at the first item that has units, so one error is attached at most;
// check_units_compatible() goes through the whole list.
bool require_dimensionless_args(eqn_region* region, expr_node* list) {
    return std::ranges::all_of(list_items(list), [&](expr_node* item) { return require_dimensionless(region, item); });
}

bool require_name(eqn_region* region, expr_node* node) {
    return is_name_operand(node) || set_eval_error(region, node, message::not_a_name);
}

// The error goes to the whole application: three arguments for a function of two are too many, one
// is too few.
bool require_arg_count(int count, eqn_region* region, expr_node* application) {
    const int given = count_list_items(argument_list(application));
    return given == count || set_eval_error(region, application,
                                            given > count ? message::too_many_arguments : message::too_few_arguments);
}

bool check_units_compatible(eqn_region* region, expr_node* list, const dimension_vector& dimensions) {
    bool compatible = true;
    for_each_item(list, [&](expr_node* item) {
        if (!dims_equal(node_dimensions(item), dimensions)) {
            // Once false, the result stays false, because set_eval_error() gives false and nothing
            // sets it back. Later items are still visited, so each one that differs is marked.
            compatible = set_eval_error(region, item, message::incompatible_units);
        }
    });
    return compatible;
}

} // namespace solvane
