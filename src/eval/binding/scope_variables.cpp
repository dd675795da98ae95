// TOL, ORIGIN and their kin as a region sees them: defined in the worksheet, else set for the document.
#include "eval/binding/scope.h"

#include "core/base/scoped_value.h"
#include "core/tree/expr_node.h"
#include "eval/binding/binder.h"
#include "eval/operators/subscripts.h"
#include "eval/values/eval_errors.h"
#include "eval/values/eval_state.h"

#include <algorithm>
#include <array>
#include <utility>

namespace solvane {
namespace {

// In the order of builtin_variable.
constexpr std::array<message, builtin_variable_count> illegal_value_messages{
    message::illegal_prnprecision,
    message::illegal_prncolwidth,
    message::illegal_origin,
    message::illegal_tol,
};

// The answer depends on scope.scope_region, so callers set that first where it matters. The stack
// of local names is not consulted: a parameter called TOL does not count as the variable.
const value_record* defined_value(builtin_variable variable) {
    const expr_node* definition = find_definition(builtin_variable_name(variable), font_tag::undefined);
    return definition != nullptr ? definition->value : nullptr;
}

} // namespace

bool resolve_name_type(expr_node* node, builtin_variable variable) {
    const value_record* defined = defined_value(variable);
    const change_stamp stamp = defined != nullptr ? defined->stamp : get_builtin_variable(variable).stamp;
    // The node remembers the stamp it last saw. If it holds 7 and the definition has 9, it takes 9
    // and the result is true; the next call finds 9 and is false.
    const bool changed = std::exchange(node->stamp, stamp) != stamp;
    // Only ever added to, so that an unchanged variable does not cancel the need found for
    // another.
    eval_state.must_evaluate |= changed;
    binding.uses_tolerance |= variable == builtin_variable::tol;
    return changed;
}

std::optional<double> lookup_variable_value(eqn_region* region, expr_node* node, builtin_variable variable) {
    // Only ORIGIN moves the start of the search to the given region; the other variables keep the
    // one already set.
    const scoped_value from(scope.scope_region, variable == builtin_variable::origin ? region : scope.scope_region);
    const value_record* defined = defined_value(variable);
    if (defined == nullptr) {
        return get_builtin_variable(variable).value;
    }
    const value_entry& value = defined->entry;
    if (value.type == value_type::real) {
        return value.re;
    }
    set_eval_error(region, node, illegal_value_messages[static_cast<std::size_t>(variable)]);
    // A scalar that is not real, such as a complex number, is told apart from a range or an array.
    const bool is_number = value.is_scalar() && !value.is_range();
    return eval_error_result(region, node, is_number ? message::must_be_real : message::non_scalar_value);
}

std::optional<double> get_tolerance(eqn_region* region, expr_node* node) {
    const std::optional<double> tolerance = lookup_variable_value(region, node, builtin_variable::tol);
    // An empty result already carries its error and passes through. A tolerance of 1 is accepted,
    // 0 is not.
    if (tolerance && (*tolerance <= 0 || *tolerance > 1)) {
        return eval_error_result(region, node, message::illegal_tol);
    }
    return tolerance;
}

std::optional<int> origin_value(eqn_region* region, expr_node* node) {
    const std::optional<double> value = lookup_variable_value(region, node, builtin_variable::origin);
    return value ? real_to_index(region, node, *value, message::illegal_origin) : std::nullopt;
}

int region_number_value(eqn_region* region) {
    const scoped_value from(scope.scope_region, region);
    // Plain definitions must count here even if a global definition is being bound at the time.
    const scoped_value any_definition(scope.globals_only, false);
    const value_record* defined = defined_value(builtin_variable::origin);
    const double origin = defined != nullptr ? defined->entry.re : get_builtin_variable(builtin_variable::origin).value;
    // Clamping comes first, because casting a double beyond the range of int is undefined. The
    // cast drops a fraction, so 2.7 gives 2.
    return static_cast<int>(std::clamp<double>(origin, -largest_index, largest_index));
}

} // namespace solvane
