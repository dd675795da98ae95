// Binds a region and, if anything that it uses has changed, evaluates it once for each value of its range variables.
#include "eval/recalc/region_evaluation.h"

#include "core/base/status_bar.h"
#include "core/tree/eqn_region.h"
#include "equation/syntax/tree_shapes.h"
#include "eval/binding/binder.h"
#include "eval/binding/scope.h"
#include "eval/operators/evaluate.h"
#include "eval/operators/range_variables.h"
#include "eval/operators/subscripts.h"
#include "eval/recalc/recalculation.h"
#include "eval/recalc/results.h"
#include "eval/values/eval_errors.h"
#include "eval/values/eval_state.h"
#include "eval/values/value_stack.h"
#include "eval/values/value_storage.h"
#include "graphics/draw/draw_marks.h"
#include "numeric/builtins/data_files.h"
#include "plots/plot_hooks.h"

#include <utility>

namespace solvane {
namespace {

// Shows in the status bar, and by a hatch, that the region is being calculated. The hatch is drawn only once the
// window may repaint, by `paint_calculation_hatch`: most calculations are over long before.
class calculation_notice {
public:
    // Notices form a list through outer_, with innermost as its head. status_set_mode returns the
    // mode that it replaces, which the destructor puts back.
    calculation_notice(const eqn_region& region, const expr_node& top)
        : region_(region), top_(top), previous_mode_(status_set_mode(status_mode::wait)),
          outer_(std::exchange(innermost, this)) {}

    // The list holds the address of the notice itself, so a copy would not be linked into it and
    // would undo the hatch and the mode a second time.
    calculation_notice(const calculation_notice&) = delete;
    calculation_notice& operator=(const calculation_notice&) = delete;

    ~calculation_notice() {
        // The same toggle that drew the hatch removes it, so it may run only if paint_hatches got
        // as far as this notice.
        if (hatched_)
            toggle_region_hatch(region_, top_);
        innermost = outer_;
        status_set_mode(previous_mode_);
    }

    static void paint_hatches() {
        for (calculation_notice* notice = innermost; notice != nullptr; notice = notice->outer_) {
            // The exchange lets each notice draw its hatch once. A second toggle, from another
            // repaint during the same calculation, would take it off again.
            if (!std::exchange(notice->hatched_, true))
                toggle_region_hatch(notice->region_, notice->top_);
        }
    }

private:
    static inline calculation_notice* innermost = nullptr;

    const eqn_region& region_;
    const expr_node& top_;
    status_mode previous_mode_;
    calculation_notice* outer_;
    bool hatched_ = false;
};

// Sets the evaluator up for one region, and leaves nothing of it behind, however the evaluation ends.
class region_evaluation {
public:
    region_evaluation(eqn_region* region, expr_node* top) : region_(region), top_(top) {
        // Fields not named here return to their defaults; the two counters carry over, as the
        // right side is built from the old state before the assignment. A region_stamp of 7
        // becomes 8. must_evaluate starts true for a region that is not calculated, and later
        // steps can still raise it.
        eval_state = {.current_region = region,
                      .current_node = top,
                      .node_count = eval_state.node_count,
                      .region_stamp = eval_state.region_stamp + 1,
                      .must_evaluate = !region->flags.calculated};
        binding = {};
        scope.scope_region = region;
        scope.globals_only = top->is(node_kind::globeq);
    }

    region_evaluation(const region_evaluation&) = delete;
    region_evaluation& operator=(const region_evaluation&) = delete;

    ~region_evaluation() {
        reset_range_variables();
        clear_range_variables();
        // A successful definition has already committed its output in run_statement, so what is
        // discarded here is output of an evaluation that did not get that far.
        discard_data_file_output();
        // A failure can leave operands behind at any depth. The next region must start with an
        // empty stack, because iterate_statement drops everything down to the bottom.
        if (evaluation_failed() || value_stack.depth() > 0) {
            clear_value_stack();
        }
        // From here on may_start_evaluation lets another region begin.
        eval_state.current_region = nullptr;
        eval_state.current_node = nullptr;
        eval_state.current_plot_data = nullptr;
        eval_state.error_count = 0;
        eval_state.pending_math_error = message::none;
        scope.scope_region = nullptr;
    }

    void run() {
        if (top_->is(node_kind::compute) ? run_evaluation() : run_statement()) {
            mark_calculated(region_);
        } else {
            mark_failed();
        }
    }

private:
    // mark_calculated does the bookkeeping shared with success, and the lines after it correct the
    // flags, so they must follow it. With `calculated` false, the next evaluation does not rely on
    // the values dropped here.
    void mark_failed() const {
        report_math_error(region_);
        release_region_result(region_);
        clear_tree_values(top_);
        mark_calculated(region_);
        region_->flags.calculated = false;
        region_->flags.has_error = true;
        region_->flags.needs_layout = true;
    }

    // A definition, a plot or a sketch.
    bool run_statement() {
        // Binding comes first even for a region that seems up to date, since must_evaluate is
        // consulted only after it. If nothing calls for evaluation, returning true lets run() mark
        // the region as calculated without iterating.
        if (!bind_region(region_, top_)) {
            return false;
        }
        const bool is_picture = top_->is(node_kind::surface) || top_->is(node_kind::sketch);
        // A surface or sketch without a value has nothing to draw, so it is evaluated even when
        // its names are unchanged.
        eval_state.must_evaluate |= is_picture && top_->value == nullptr;
        if (!eval_state.must_evaluate || top_->is(node_kind::solve)) {
            return true;
        }
        const calculation_notice notice(*region_, *top_);
        if (is_definition_node(top_)) {
            // The order matters: the array is sized before the first step, and file output is
            // committed after the last one. If any step fails, the commit is skipped and the
            // destructor discards the output.
            return size_array_in_advance() && iterate_statement() && commit_data_file_output(region_);
        }
        region_->flags.needs_layout = true;
        if (top_->is(node_kind::plot)) {
            return evaluate_traces();
        }
        if (top_->is(node_kind::surface)) {
            // Must precede the iteration, which takes the value of the top node as
            // current_plot_data.
            fresh_node_value(top_);
        }
        return iterate_statement();
    }

    // An array that is defined over ranges is given its final size at once, rather than grown step by step.
    [[nodiscard]] bool size_array_in_advance() const {
        expr_node* target = top_->left;
        // Nothing to do without ranges, for a list definition, for a target without a subscript,
        // or for an array that already has elements. The subscript test has to stand before the
        // last one, which follows target->left.
        if (active_range_count() == 0 || binding.list_definition || strip_subscript(target) == target ||
            target->left->value->entry.array.size() > 0) {
            return true;
        }
        // With i running from 0 to 9 and a target subscripted by i, room is made once for
        // subscript 9 instead of at each of ten steps. iterate_statement resets the ranges
        // afterwards.
        set_range_variables_to_largest();
        if (make_room_for_target(region_, target)) {
            return true;
        }
        report_math_error(region_);
        const message error = region_error_number(region_);
        if (eval_state.stopped || error == message::subscript_too_large || error == message::out_of_memory) {
            return false;
        }
        // Any other error is left for the iteration to meet in its turn.
        clear_eval_errors(region_);
        clear_value_stack();
        eval_state.error_count = 0;
        return true;
    }

    // True while another step remains. A range of three values gives true, true, false, unless
    // range_subscript_done ends the iteration sooner.
    [[nodiscard]] static bool step_to_next_iteration() {
        ++eval_state.iteration_index;
        return !step_all_range_variables(eval_state.current_trace) && !eval_state.range_subscript_done;
    }

    // The body runs before the first step is taken, so a statement without range variables is
    // evaluated exactly once.
    [[nodiscard]] bool iterate_statement() const {
        reset_range_variables();
        do {
            mark_range_variables_stepped();
            eval_state.current_plot_data = is_graphic_kind(top_->kind) ? top_->value : nullptr;
            if (!eval_subexpression(region_, top_)) {
                return false;
            }
            // Empties the stack after each step, so that a long range does not pile up entries.
            drop_entries(value_stack.depth());
        } while (step_to_next_iteration());
        return true;
    }

    [[nodiscard]] bool evaluate_traces() const {
        for (; eval_state.current_trace < region_->plot.trace_count; ++eval_state.current_trace) {
            // The previous trace may have ended through this flag, which would otherwise stop the
            // next one after its first point.
            eval_state.range_subscript_done = false;
            if (!iterate_statement()) {
                return false;
            }
        }
        // The limits need the points of all the traces, so they are set after the loop.
        set_auto_axis_limits(region_, top_);
        return !evaluation_failed();
    }

    bool run_evaluation() {
        // An "=" that has just been typed has nothing on its right yet.
        if (top_->right == nullptr) {
            set_right_child(top_, new_null_node());
        }
        expr_node* expression = top_->left;
        if (!bind_region(region_, expression)) {
            return false;
        }
        // An edit of the units, or a shortage of memory, may have dropped what the last evaluation left.
        eval_state.must_evaluate |= expression->value == nullptr || (active_range_count() > 0 && !has_result());
        if (eval_state.must_evaluate) {
            const calculation_notice notice(*region_, *top_);
            if (!collect_values(expression)) {
                return false;
            }
        } else if (shows_result_list(top_)) {
            return true;
        }
        // The size is 0 when no evaluation was needed and 1 for a single value; both are shown
        // from the expression's own node, and values_ serves longer results.
        if (values_.size() <= 1) {
            return display_region_result(region_, top_);
        }
        region_->result_layout.reset();
        region_->flags.needs_layout = true;
        display_result_list(top_, values_);
        return true;
    }

    [[nodiscard]] bool has_result() const { return shows_result_list(top_) || top_->right->value != nullptr; }

    // The last value stays on the expression's node.
    bool collect_values(expr_node* expression) {
        reset_range_variables();
        // The loop ends at longest_result_list, so a range of 100 values shows its first 50.
        for (bool more = true; more && values_.size() < longest_result_list;) {
            mark_range_variables_stepped();
            // A name or a constant already holds its value on its node. Any other expression
            // leaves its result on the stack, from where it is moved to the node, so the code
            // below can read the node in both cases.
            if (!expression->is(node_kind::name) && !expression->flags.constant) {
                if (!eval_subexpression(region_, expression)) {
                    return false;
                }
                store_top_in_variable(expression);
            }
            const value_entry& value = expression->value->entry;
            if (!value.is_scalar() && !value.is_array()) {
                return set_eval_error(region_, expression, message::illegal_context);
            }
            values_.push_back(value.scalar());
            more = step_to_next_iteration();
            // An array is accepted only as the sole result. It fails here if more steps follow, or
            // if it comes after another value: a scalar and then an array make the size 2.
            if (value.is_array() && (more || values_.size() > 1)) {
                return set_eval_error(region_, expression, message::non_scalar_value);
            }
        }
        return !evaluation_failed();
    }

    eqn_region* region_;
    expr_node* top_;
    std::vector<complex_number> values_;
};

} // namespace

void paint_calculation_hatch() {
    calculation_notice::paint_hatches();
}

void evaluate_region(eqn_region* region, expr_node* top) {
    // The temporary lives until the end of the statement, so its destructor resets the state after
    // run(), also when an exception such as bad_alloc passes through.
    region_evaluation(region, top).run();
}

} // namespace solvane
