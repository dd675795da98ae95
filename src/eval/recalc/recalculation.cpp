// The two passes of automatic recalculation, and what an edit does to a region's flags.
#include "eval/recalc/recalculation.h"

#include "core/base/busy.h"
#include "core/base/memory.h"
#include "core/base/messages.h"
#include "core/base/status_bar.h"
#include "core/documents/document.h"
#include "core/regions/region_list.h"
#include "equation/edit/editor_state.h"
#include "equation/edit/equation_region.h"
#include "equation/edit/undo.h"
#include "equation/syntax/tree_shapes.h"
#include "eval/binding/scope.h"
#include "eval/recalc/region_evaluation.h"
#include "eval/recalc/solve_blocks.h"
#include "eval/symbolic/rule_settings.h"
#include "eval/values/eval_errors.h"
#include "eval/values/eval_state.h"
#include "eval/values/value_storage.h"

namespace solvane {
namespace {

// A message box that an evaluation opens lets the window be painted, and painting asks for recalculation.
bool may_start_evaluation() {
    // The region_evaluation constructor sets current_region and its destructor resets it, so a
    // request that arrives during an evaluation is refused, not queued. The refused region keeps
    // needs_recalc, and a later pass picks it up.
    return !eval_state.stopped && eval_state.current_region == nullptr;
}

bool has_something_to_evaluate(const expr_node* top) {
    return is_definition_node(top) || is_one_of(top, {node_kind::compute, node_kind::solve, node_kind::plot,
                                                      node_kind::surface, node_kind::sketch});
}

bool is_in_solve_block(const eqn_region* equation) {
    const expr_node* top = equation_top_expression(equation);
    return top != nullptr && top->flags.in_solve_block;
}

void recalculate_if_flagged(eqn_region* equation) {
    // `stopped` is tested for each region, so a stop during one region ends the pass, and the
    // regions after it keep their flags.
    if (equation == nullptr || !equation->flags.needs_recalc || eval_state.stopped) {
        return;
    }
    // With `stopped` set here, the following calls return at the first test, so the message
    // appears once and not for every flagged region.
    if (memory_reserves_low()) {
        eval_state.stopped = true;
        show_error_message(message::out_of_memory_computing);
        return;
    }
    // Read before the calculation, which can clear the flag, as recalculate_region does for a
    // region inside a solve block.
    const bool changed = equation->flags.edited;
    recalculate_region(equation);
    // Editing flags what follows an equation when it ends, unless drawing has calculated the equation before then.
    if (changed && equation == eqn_editor.edited_equation && equation->flags.calculated) {
        mark_dependent_regions(equation);
    }
}

// Walks the whole document, beyond the region being drawn, because a global definition further
// down may be used by regions above it.
void recalculate_global_definitions() {
    for (region_record& region : regions_of(this_document)) {
        eqn_region* equation = region.data.equation();
        if (equation != nullptr && equation->flags.needs_recalc && equation_top_kind_is(equation, node_kind::globeq)) {
            recalculate_if_flagged(equation);
        }
    }
}

// The regions of a solve block are evaluated by the one that closes it.
void recalculate_down_to(const eqn_region* drawn) {
    // A region within a block is settled by the call that closes the block, so the pass has to run
    // on to the region whose given_region is set. With the opening region first, a drawn
    // constraint second and the call third, the loop returns after the third.
    const bool to_end_of_block = is_in_solve_block(drawn);
    bool reached = false;
    for (region_record& region : regions_of(this_document)) {
        eqn_region* equation = region.data.equation();
        recalculate_if_flagged(equation);
        reached |= equation == drawn;
        if (reached && equation != nullptr && (!to_end_of_block || equation->root->given_region != nullptr)) {
            return;
        }
    }
}

} // namespace

void recalculate_document_from(eqn_region* drawn) {
    if (drawn == nullptr || drawn->root == nullptr || !may_start_evaluation()) {
        return;
    }
    if (document_at().manual_mode) {
        status_set_mode(status_mode::calculate);
        return;
    }
    // An edit can open, close or change a block, so the cached scan has to go before
    // scan_solve_blocks asks for it.
    if (drawn->flags.edited) {
        invalidate_solve_block_scan();
    }
    // Comes before the test of needs_recalc because the scan can itself set that flag on the drawn
    // region.
    scan_solve_blocks();
    if (drawn->flags.needs_recalc) {
        const busy_section busy;
        recalculate_global_definitions();
        recalculate_down_to(drawn);
    }
}

void recalculate_region(eqn_region* region) {
    if (region == nullptr || region->root == nullptr || is_switched_off(region) || !may_start_evaluation()) {
        return;
    }
    // This function ignores the calculation mode, so it needs a scan that does too; both
    // solve_block_error and in_solve_block depend on it.
    scan_solve_blocks_in_any_mode();
    const message misplaced = solve_block_error(region);
    // A region inside a block is not evaluated here. Its flags are cleared so that the pass does
    // not return to it, and the errors attached to it remain, since clear_eval_errors comes after
    // this return.
    if (misplaced == message::none && is_in_solve_block(region)) {
        region->flags.edited = false;
        region->flags.needs_recalc = false;
        return;
    }
    clear_eval_errors(region);
    expr_node* top = equation_top_expression(region);
    if (misplaced != message::none) {
        expr_node* call = solve_call_of(top);
        set_eval_error(region, call != nullptr ? call : top, misplaced);
        // No region_evaluation runs on this path, and its destructor is what otherwise resets the
        // count.
        eval_state.error_count = 0;
    } else if (has_something_to_evaluate(top)) {
        evaluate_region(region, top);
    } else {
        mark_calculated(region);
    }
}

void recalc_region_now(eqn_region* region) {
    invalidate_solve_block_scan();
    set_defined_names(region, nullptr);
    release_region_result(region);
    clear_tree_values(region->root);
    // These flags still describe the region before the edit, so the test has to precede
    // mark_as_new, which clears two of them. A region with no result, no error and no block passes
    // nothing on to dependents.
    if (region->flags.calculated || region->flags.has_error || is_in_solve_block(region)) {
        mark_dependent_regions(region);
    }
    mark_as_new(region);
}

void recalc_changed_region(eqn_region* region) {
    // The copy has to be taken first, because recalc_region_now drops the result and the values of
    // the tree.
    if (eqn_editor.eqn_undo_snapshots) {
        save_undo_copy();
    }
    recalc_region_now(region);
}

void mark_as_new(eqn_region* region) {
    region->flags.edited = true;
    // A cleared `calculated` makes the next region_evaluation start with must_evaluate set, so the
    // region is evaluated even if binding finds nothing changed.
    region->flags.calculated = false;
    region->flags.has_error = false;
    region->flags.needs_recalc = true;
    region->flags.needs_layout = true;
}

void notify_equation_removed(const eqn_region* region) {
    forget_defined_names(region);
    // The scan records its errors by the address of the region, so its result must not be reused
    // once that region is gone.
    invalidate_solve_block_scan();
}

bool& manual_mode_flag(int document) {
    return document_at(document).manual_mode;
}

void set_manual_mode(bool on) {
    ovelin_follow_calculation_mode(!on);
    manual_mode_flag() = on;
    status_set_mode(on ? status_mode::blank : status_mode::automatic);
}

} // namespace solvane
