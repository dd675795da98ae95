// Builds range values, and keeps the table of those that the region being evaluated iterates over.
#include "eval/operators/range_variables.h"

#include "core/tree/expr_node.h"
#include "equation/syntax/tree_queries.h"
#include "eval/values/eval_errors.h"
#include "eval/values/operand_check.h"
#include "eval/values/value_stack.h"

#include <algorithm>
#include <vector>

namespace solvane {
namespace {

// The last value counts although rounding leaves it this fraction of a step beyond the end.
constexpr double step_margin = 1e-5;
// Keeps the step count far enough below the limits of int that the cast in range_op and the 1
// added there cannot overflow.
constexpr double most_steps = 1e9;

// The order of the table is the order of registration, and step_all_range_variables relies on it:
// the later an entry, the faster it turns. The table doesn't own the records, so they must live
// until it is cleared.
struct active_range {
    value_record* variable;
    unsigned traces;
    std::vector<const expr_node*> sites; // where the region uses it
    bool stepped = true;                 // by the region's iteration, after this evaluation
};

std::vector<active_range> range_table;

// Value and index go back together, since later values come from adding to the value while only
// the index decides when the range ends.
void restart(value_entry& variable) {
    variable.re = variable.range.start;
    variable.range.index = 0;
}

// True when it wrapped round to its first value.
bool step_range_variable(value_entry& variable) {
    if (++variable.range.index < variable.range.count) {
        variable.re += variable.range.step;
        return false;
    }
    restart(variable);
    return true;
}

} // namespace

// The operands lie in the order written, so the first value is deepest and the end is on top.
// Without a second value the step is 1 or -1, towards the end.
void range_op(eqn_region* region, expr_node* node) {
    const bool has_second = node->left->is(node_kind::sequence);
    const int operands = has_second ? 3 : 2;
    if (has_second && !check_operand_types(region, node->left->left, -operands, arg_type_code::real)) {
        return;
    }
    const double start = stack_entry(-operands).re;
    const double end = top_entry().re;
    const double default_step = start < end ? 1 : -1;
    const double step = has_second ? stack_entry(-2).re - start : default_step;
    // The margin is added as a fraction of a step: 0,0.1;0.3 divides to just under 3 in binary,
    // the margin lifts it over 3, and the cast plus 1 gives 4 values. A zero step is kept out of
    // the division and refused below.
    const double steps = step != 0 ? (end - start + step * step_margin) / step : 0;
    // An end equal to the start is accepted with either sign of step and gives one value, while
    // 1,2;0 is refused.
    const bool points_away = end != start && (end > start) != (step > 0);
    // Written as a negated comparison so that a NaN, which compares false, is refused too.
    if (step == 0 || points_away || !(steps < most_steps)) {
        set_eval_error(region, node, message::illegal_range);
        return;
    }
    drop_entries(operands);
    value_entry& range = push_entry();
    range.set_parts(value_type::range | value_type::real, {start, 0});
    range.range = {.start = start, .step = step, .index = 0, .count = static_cast<int>(steps) + 1};
}

void register_range_variable(value_record* variable, unsigned traces, const expr_node* site) {
    auto known = std::ranges::find(range_table, variable, &active_range::variable);
    if (known == range_table.end()) {
        known = range_table.insert(known, {.variable = variable, .traces = 0});
    }
    // A variable used in several traces gathers their bits, and a site given twice is stored once.
    known->traces |= traces;
    if (std::ranges::find(known->sites, site) == known->sites.end()) {
        known->sites.push_back(site);
    }
}

void mark_range_variables_stepped() {
    for (active_range& active : range_table) {
        active.stepped = true;
    }
}

void hold_range_variable(const value_record* variable, const expr_node* operand) {
    const auto known = std::ranges::find(range_table, variable, &active_range::variable);
    if (known == range_table.end()) {
        return;
    }
    const auto inside = [operand](const expr_node* site) { return has_ancestor(site, operand); };
    // One use outside the operand still needs the iteration, so every site must lie inside before
    // the variable is held.
    if (std::ranges::all_of(known->sites, inside)) {
        known->stepped = false;
    }
}

std::size_t active_range_count() {
    return range_table.size();
}

void clear_range_variables() {
    range_table.clear();
}

void reset_range_variables() {
    for (const active_range& active : range_table) {
        restart(active.variable->entry);
    }
}

// Only the value moves; the index stays, so reset_range_variables has to run before stepping
// starts. For 5;1 the larger value is the first, 5.
void set_range_variables_to_largest() {
    for (const active_range& active : range_table) {
        value_entry& variable = active.variable->entry;
        const range_value& range = variable.range;
        variable.re = std::max(range.start, range.start + range.step * (range.count - 1));
    }
}

// With a of 2 values registered before b of 3, b runs through its values for each a, and the sixth
// call returns true with both back at their first values. A variable that is held or not in the
// trace keeps its value and passes the carry on. An empty table gives true at once.
bool step_all_range_variables(int trace) {
    for (auto active = range_table.rbegin(); active != range_table.rend(); ++active) {
        const bool in_trace = ((active->traces >> trace) & 1U) != 0;
        if (active->stepped && in_trace && !step_range_variable(active->variable->entry)) {
            return false;
        }
    }
    return true;
}

} // namespace solvane
