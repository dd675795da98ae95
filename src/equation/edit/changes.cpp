// Announcing a change of an equation, and finishing a command.
#include "equation/edit/changes.h"

#include "core/base/scoped_value.h"
#include "core/base/status_bar.h"
#include "core/documents/document.h"
#include "core/documents/draw_origin.h"
#include "core/documents/repaint.h"
#include "core/documents/scrolling.h"
#include "core/regions/region.h"
#include "core/regions/region_ids.h"
#include "core/regions/region_list.h"
#include "core/regions/region_moves.h"
#include "core/tree/tree_walk.h"
#include "equation/edit/equation_region.h"
#include "equation/edit/keys.h"
#include "equation/edit/undo.h"
#include "equation/layout/layout.h"
#include "equation/layout/paint.h"
#include "equation/syntax/operator_table.h"
#include "equation/syntax/parentheses.h"
#include "equation/syntax/read_fixups.h"
#include "equation/syntax/tree_queries.h"
#include "equation/syntax/tree_shapes.h"
#include "eval/recalc/recalculation.h"
#include "eval/values/eval_errors.h"
#include "eval/values/value_storage.h"
#include "plots/plot_tools.h"
#include "resources/message.h"

namespace solvane {

namespace {

// Less than can be read back, by the levels that "=" and layout may still add.
constexpr int deepest_edit = max_nesting_depth - 10;

// The units of a result, when the node lies in them.
expr_node* units_around(expr_node* node) {
    // The value on the left of the result does not count, nor does the ovalue node itself; both
    // give null.
    const expr_node* result_part = find_ancestor_of_kind(node, node_kind::ovalue);
    return result_part != nullptr && has_ancestor(node, result_part->right) ? result_part->right : nullptr;
}

// Parentheses mean nothing round a definition, an evaluation or a plot.
void drop_parens_round_statement(const eqn_region* equation) {
    // So (x := 3) becomes x := 3, while (a + b) keeps its parentheses.
    expr_node* top = equation_top_expression(equation);
    if (top->kind == node_kind::closed_parens && !is_plain_expression_region(top->right))
        replace_by_operand(top, top->right);
}

// True when the last change was taken back, because the equation could not have been read from its file again.
bool take_back_if_too_deep(const eqn_region* equation) {
    // An equation that was too deep before the change is left alone. Restoring it would gain
    // nothing, and no edit could then bring it back to a readable depth step by step.
    if (eqn_editor.eqn_undo_copy == nullptr || !is_nested_deeper_than(equation->root, deepest_edit) ||
        is_nested_deeper_than(eqn_editor.eqn_undo_copy, deepest_edit))
        return false;
    restore_undo_copy();
    discard_undo_copy();
    return true;
}

void place_cursor_again() {
    set_eqn_cursor(eqn_editor.edited_equation, cursor_node(), caret_code::keep);
}

void take_out_of_document(eqn_region* equation) {
    // The region lets go of the equation before that is freed, so it never holds a dangling
    // pointer.
    replace_region_data(equation->region, nullptr, {});
    free_equation_region(equation);
}

void eqn_remove_empty_region(eqn_region* equation) {
    // Erasing needs the box and the region, so it comes before both are given up.
    erase_root_box(equation);
    eqn_editor.eqn_insert_before = false;
    discard_undo_copy();
    rcbl_seek(this_document, equation->region);
    move_cross_from_region(0, 0);
    take_out_of_document(equation);
    if (!eqn_context.eqn_region_just_created)
        repaint_current_document();
    // eqn_drop_if_empty goes on to eqn_finish_unchanged, which would otherwise mark the document
    // changed on behalf of a region that is gone.
    eqn_context.eqn_region_just_created = false;
}

} // namespace

void mark_equation_changed(eqn_region* equation, expr_node* node) {
    mark_document_changed();
    mark_region_as_users(equation->region);
    // An error points at its node, which the change may free.
    clear_eval_errors(equation);
    if (expr_node* units = units_around(node)) {
        release_region_result(equation);
        clear_tree_values(units);
        // Assigning a fresh set clears every flag not named here, calculated among them, so
        // unpainted has to be carried over by hand.
        equation->flags = {.needs_recalc = true, .needs_layout = true, .unpainted = equation->flags.unpainted};
        return;
    }
    recalc_changed_region(equation);
    release_solve_result(equation, node);
}

void mark_equation_changed_again(eqn_region* equation, expr_node* node) {
    // With snapshots off until this returns, the older undo copy stays, and one undo takes back
    // the whole run of continued changes.
    const scoped_value snapshots(eqn_editor.eqn_undo_snapshots, false);
    mark_equation_changed(equation, node);
}

bool result_edit_refused() {
    return is_switched_off(eqn_editor.edited_equation) &&
           (layout_state.clicked_result != nullptr || node_is(cursor_node(), node_kind::vstack));
}

// On true the caller makes its change at cursor_node(), read afresh, and ends with one of the
// finishing calls. On false the command has already been finished here, and the caller only cleans
// up and returns.
bool begin_change(undo_step step) {
    const bool refused = result_edit_refused();
    if (!refused) {
        // A continued step without an undo copy counts as a new one, so that there is a state to
        // go back to.
        const bool continues = step == undo_step::continued && eqn_editor.eqn_undo_copy != nullptr;
        (continues ? mark_equation_changed_again : mark_equation_changed)(eqn_editor.edited_equation, cursor_node());
    }
    // The cursor is gone if it stood on a result, which the announcement has dropped.
    if (refused || cursor_node() == nullptr) {
        eqn_finish_changed();
        return false;
    }
    // A part marked copy_keep gives way to what comes next: a placeholder takes its place and the
    // cursor moves there, so pointers to the old node must not be used afterwards.
    if (cursor_node()->flags.copy_keep)
        select_node(replace_by_placeholder(cursor_node()));
    return true;
}

void group_operator_above_cursor() {
    expr_node* parent = cursor_node()->parent;
    if (has_grouped_operands(parent->kind))
        parent->kind = grouped(parent->kind);
}

void redisplay_equation(eqn_region* equation) {
    if (equation == nullptr || equation->region == nullptr)
        return;
    set_origin_for_box(equation->region->bounds);
    // The old box has to be noted before layout_equation replaces it with the new one.
    remember_old_box(equation);
    layout_equation(equation);
    // Only the layout knows at which size a name stands, and so where its caret is.
    if (equation == eqn_editor.edited_equation)
        set_caret_index(eqn_editor.eqn_caret_index);
    replace_region_data(equation->region, equation, equation->box);
    paint_equation_region(equation);
    // Stored a second time, so that the region ends up with the box the equation has after
    // painting.
    replace_region_data(equation->region, equation, equation->box);
}

void calculate_during_edit() {
    repaint_current_document();
    if (eqn_region* equation = eqn_editor.edited_equation) {
        // The flags are set after the repaint so that the request outlives it: end_editing looks
        // at needs_recalc to decide whether to calculate.
        equation->flags.needs_recalc = true;
        equation->flags.needs_layout = true;
    }
}

void leave_plot_edit_menu() {
    if (get_plot_edit_menu() != plot_edit_menu::graphics)
        restore_graphics_menu();
}

void eqn_finish_unchanged() {
    // Opening a new region is a change of the document in itself, even when the command altered no
    // tree.
    if (eqn_context.eqn_region_just_created)
        mark_document_changed();
    place_cursor_again();
}

void eqn_finish_changed() {
    eqn_region* equation = eqn_editor.edited_equation;
    bool taken_back = false;
    if (equation != nullptr) {
        eqn_context.eqn_command_region = equation;
        // Only a tree with a pending calculation and no error is tidied. Needless parentheses go
        // first, missing ones are added next, and the depth is measured last because the added
        // ones count as levels.
        if (equation->flags.needs_recalc && !region_has_error(equation)) {
            drop_parens_round_statement(equation);
            add_missing_parentheses(equation->root);
            taken_back = take_back_if_too_deep(equation);
        }
        // The old cursor node may have been freed with a dropped result; the root stands in for
        // it.
        if (cursor_node() == nullptr)
            select_node(equation->root);
        place_cursor_again();
        equation->flags.needs_layout = true;
    }
    // The command's region is used rather than the edited one, because calculate_equation_now gets
    // here after it has taken the cursor out of the equation.
    redisplay_equation(eqn_context.eqn_command_region);
    eqn_drop_if_empty();
    if (taken_back)
        status_show_message(message::equation_too_large);
}

void eqn_finish_changed_errors() {
    if (eqn_context.eqn_command_region != nullptr)
        clear_eval_errors(eqn_context.eqn_command_region);
    eqn_finish_changed();
}

void eqn_drop_if_empty() {
    eqn_context.recalc_suppressed = false;
    eqn_region* equation = eqn_context.eqn_command_region;
    if (node_is(equation_top_expression(equation), node_kind::null))
        eqn_remove_empty_region(equation);
    eqn_finish_unchanged();
}

bool eqn_remove_if_left_empty(eqn_region* equation) {
    if (!node_is(equation_top_expression(equation), node_kind::null))
        return false;
    erase_root_box(equation);
    rcbl_seek(this_document, equation->region);
    take_out_of_document(equation);
    repaint_current_document();
    return true;
}

void eqn_result_display_changed() {
    // Only the layout of the result is dropped. No calculation is asked for, since the value stays
    // the same and just its display differs.
    if (eqn_region* equation = eqn_editor.edited_equation)
        equation->result_layout.reset();
    eqn_finish_changed();
}

bool needs_relayout_when_edited(const expr_node* tree) {
    // Two things count: an empty place directly under compute or ovalue, and a name spelled 1i or
    // 1j. An empty place elsewhere, say in a sum, does not, and one match is enough.
    const auto looks_different = [](const expr_node* node) {
        if (node->is(node_kind::null))
            return is_one_of(node->parent, {node_kind::compute, node_kind::ovalue});
        return node->is(node_kind::name) && (node->text == "1i" || node->text == "1j");
    };
    return find_node(tree, looks_different) != nullptr;
}

} // namespace solvane
