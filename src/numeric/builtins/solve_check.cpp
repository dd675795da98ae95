// Binds a solve block: each unknown gets a cell of its own, to which the names in the constraints are then tied.
#include "numeric/builtins/solve_runner.h"

#include "core/commands/command_queue.h"
#include "core/regions/region.h"
#include "core/tree/eqn_region.h"
#include "core/tree/matrix_template.h"
#include "core/tree/node_payload.h"
#include "equation/syntax/tree_shapes.h"
#include "eval/binding/binder.h"
#include "eval/binding/checks.h"
#include "eval/binding/leaves.h"
#include "eval/binding/lists.h"
#include "eval/binding/scope.h"
#include "eval/operators/range_variables.h"
#include "eval/recalc/solve_blocks.h"
#include "eval/units/dimensions.h"
#include "eval/values/eval_errors.h"
#include "eval/values/eval_state.h"
#include "eval/values/value_storage.h"

#include <utility>

namespace solvane {
namespace {

// The guess is copied, so that solving leaves its definition alone. A parameter has its own cell already.
bool bind_unknown(eqn_region* region, expr_node* unknown) {
    if (!is_name_operand(unknown)) {
        return set_eval_error(region, unknown, message::error_in_list);
    }
    if (!bind_node(region, unknown)) {
        return false;
    }
    // Removing the real and imaginary bits must leave nothing. An entry with no type bits passes
    // as well; solve_find_eval tests again that each guess is a scalar.
    if (without(unknown->value->entry.type, value_type::complex) != 0) {
        return set_eval_error(region, unknown, message::non_scalar_value);
    }
    // A parameter skips the marking and counts as bound at once.
    return unknown->flags.parameter_use || mark_node_evaluated(region, unknown);
}

// The solution is one vector with one unit, unless a matrix of names takes it apart.
bool collect_solve_unknowns(eqn_region* region, expr_node* call) {
    const std::vector<expr_node*> unknowns = list_items(argument_list(call));
    bool all_bound = true;
    for (expr_node* unknown : unknowns) {
        // The &= does not short-circuit, so each unknown is bound and can show an error of its own
        // even after another has failed.
        all_bound &= bind_unknown(region, unknown);
    }
    // When a matrix of names receives the solution, the unknowns may differ in unit, so the check
    // below is skipped.
    if (!all_bound || (is_definition_node(call->parent) && is_matrix_node(call->parent->left))) {
        return all_bound;
    }
    // The last unknown lends its unit to the call, and the whole list is then checked against it.
    // This needs at least one unknown in the list.
    copy_node_dimensions(call, unknowns.back());
    return check_units_compatible(region, argument_list(call), node_dimensions(call));
}

bool bind_constraint(eqn_region* equation, expr_node* top) {
    if (const message error = solve_block_error(equation); error != message::none) {
        return set_eval_error(equation, top, error);
    }
    if (is_matrix_node(top->left)) {
        return set_eval_error(equation, top->left, message::non_scalar_value);
    }
    // One constraint that is not yet calculated is enough to force the whole block to be solved
    // again.
    eval_state.must_evaluate |= !equation->flags.calculated;
    if (!bind_region(equation, top)) {
        return false;
    }
    // Reached only after binding has succeeded, so a constraint that fails is not marked as
    // calculated here.
    mark_calculated(equation);
    return true;
}

// An error in one region does not keep the others from being checked.
bool check_solve_block_region(eqn_region* equation) {
    expr_node* top = equation_top_expression(equation);
    // Regions that are not part of the solve block, or are neither a constraint nor a definition,
    // count as usable and are left alone.
    if (top == nullptr || !top->flags.in_solve_block || !(top->flags.constraint || is_definition_node(top))) {
        return true;
    }
    // The count restarts at 0 for this region and the earlier errors are added back afterwards: 2
    // before and 1 here make 3.
    const int earlier_errors = std::exchange(eval_state.error_count, 0);
    clear_eval_errors(equation);
    // A definition inside the block is refused; only constraints are bound.
    const bool usable =
        top->flags.constraint ? bind_constraint(equation, top) : set_eval_error(equation, top, message::invalid);
    eval_state.error_count += earlier_errors;
    return usable;
}

bool check_regions_of_block(eqn_region* region, expr_node* call) {
    // The context makes the unknowns visible to the constraints, so it has to live until the loop
    // below has bound the last of them.
    const definition_context unknowns(region, argument_list(call));
    bool usable = !evaluation_failed();
    bool needs_repaint = false;
    // Runs from the block's given region up to, but not including, the region that holds the call.
    for (region_record* member = region->root->given_region->region; member != nullptr && member != region->region;
         member = member->next) {
        if (eqn_region* equation = member->data.equation()) {
            usable &= check_solve_block_region(equation);
            needs_repaint |= equation->flags.needs_layout;
        }
    }
    // One repaint is queued however many regions changed.
    if (needs_repaint) {
        queue_command_front(command_code::repaint_view);
    }
    return usable;
}

} // namespace

// The record is reached through a reference to the node's own pointer, so a new one is stored in
// the node at once. The node owns it from then on.
bool solve_block_alloc(expr_node* call, const std::vector<eqn_region*>& constraints) {
    solve_block_record*& record = call->left->solve_block;
    if (record == nullptr) {
        record = new solve_block_record;
    }
    // The old list is swapped out and compared with the new one. A fresh record starts with an
    // empty list, so its first constraints count as a change.
    return std::exchange(record->constraints, constraints) != constraints;
}

void solve_block_free(solve_block_record* record) {
    delete record;
}

bool solve_block_check(eqn_region* region, expr_node* call) {
    if (node_is(call->parent, node_kind::globeq)) {
        return set_eval_error(region, call->parent, message::illegal_context);
    }
    if (region->root->given_region == nullptr) {
        return set_eval_error(region, call, message::no_matching_given);
    }
    resolve_name_type(call, builtin_variable::tol);
    const bool has_unknowns = collect_solve_unknowns(region, call);
    // Counted after the unknowns are bound, so that a difference later can only come from the
    // regions of the block.
    const std::size_t ranges_before = active_range_count();
    bool usable = has_unknowns && check_regions_of_block(region, call);
    if (active_range_count() != ranges_before) {
        usable = set_eval_error(region, call, message::range_not_allowed);
    }
    // Three unknowns need at least three constraints. The record is read without a null test, so
    // solve_block_alloc must have run for this call before.
    if (has_unknowns && std::ssize(call->left->solve_block->constraints) < count_list_items(argument_list(call))) {
        usable = set_eval_error(region, call, message::too_few_constraints);
    }
    // The cause may lie in a constraint's region, where it is shown. The call then gets a general
    // error, but only if its own region shows none yet.
    if (has_unknowns && !usable && !region_has_error(region)) {
        set_eval_error(region, call, message::error_in_solve_block);
    }
    // The name holds the residual of the last solution, which ERR must no longer see.
    if (eval_state.must_evaluate || !usable) {
        fresh_node_value(call->left);
    }
    return usable;
}

// Ties the record to the life of its name node, so that freeing the node frees the record too.
const node_payload solve_block_payload{
    .free =
        [](expr_node& node) {
            if (node.solve_block != nullptr)
                solve_block_free(node.solve_block);
        },
    .copy = nullptr,
};

} // namespace solvane
