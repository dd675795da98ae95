// Builds and drops the part of an equation's tree that shows its result.
#include "eval/recalc/results.h"

#include "core/regions/selection.h"
#include "core/tree/eqn_region.h"
#include "equation/edit/editor_state.h"
#include "equation/results/output_table.h"
#include "equation/results/result_format.h"
#include "equation/syntax/tree_queries.h"
#include "eval/binding/binder.h"
#include "eval/binding/scope.h"
#include "eval/operators/evaluate.h"
#include "eval/recalc/recalculation.h"
#include "eval/units/dimensions.h"
#include "eval/values/eval_errors.h"
#include "eval/values/eval_state.h"
#include "eval/values/value_stack.h"
#include "eval/values/value_storage.h"

namespace solvane {
namespace {

// A cursor in the part that goes moves to what takes its place.
void replace_shown_part(expr_node* old_part, expr_node* part) {
    // A null part means that the new node could not be made. Throwing here leaves the tree and the
    // cursor as they were.
    if (part == nullptr) {
        throw std::bad_alloc();
    }
    // The test needs the old part still in place, so it comes before replace_node.
    if (eqn_editor.cursorBoxNode != nullptr && has_ancestor(eqn_editor.cursorBoxNode, old_part)) {
        eqn_editor.cursorBoxNode = part;
    }
    replace_node(old_part, part);
}

void empty_shown_part(expr_node* part) {
    if (part != nullptr && !part->is(node_kind::null)) {
        replace_shown_part(part, new_null_node());
    }
}

// The result part keeps the shown value on its left and the units on its right. A list, or an
// empty right side, is replaced by a new part with both sides empty. The format word is taken back
// from the evaluation node, where display_result_list saved it, so it outlives a change from a
// list to one value.
expr_node* ensure_result_part(expr_node* evaluation) {
    if (!evaluation->right->is(node_kind::ovalue)) {
        replace_shown_part(evaluation->right,
                           new_operator_node(grouped(node_kind::ovalue), new_null_node(), new_null_node()));
        evaluation->right->wide_value = evaluation->wide_value;
    }
    return evaluation->right;
}

// A factor of 2.54 passes; 0, 3+2i and an array do not.
bool is_valid_factor(const value_entry& factor) {
    return factor.is_scalar() && factor.re != 0 && factor.im == 0;
}

// The factor stays on the placeholder's top node, where the display finds it.
bool evaluate_units(eqn_region* region, expr_node* result_part) {
    expr_node* units = result_part->right;
    if (!bind_region(region, units) || !flag_nodes_with_property(region, units, message::illegal_factor) ||
        !eval_subexpression(region, units)) {
        // Keeps a specific error that one of the three steps attached, and adds the general one
        // only where none was reported.
        return region_has_error(region) ? false : set_eval_error(region, units, message::illegal_factor);
    }
    if (!is_valid_factor(top_entry())) {
        return set_eval_error(region, result_part, message::illegal_factor);
    }
    // A name has its value on its own node, so the stack entry is surplus. Any other expression
    // has its entry moved to the units node, and either way the stack is back at its former depth.
    if (units->is(node_kind::name)) {
        pop_entry();
    } else {
        store_top_in_variable(units);
    }
    // display_region_result has copied the dimensions of the left side to this part. Taking away
    // those of the units leaves what the units do not cover: length to the power 1, shown in a
    // unit of length, leaves power 0.
    return dims_subtract(region, result_part, units);
}

bool copy_value_to_result_part(eqn_region* region, expr_node* result_part, const expr_node* expression) {
    drop_node_value(result_part);
    result_part->value = copy_value_record(expression->value);
    if (result_part->value == nullptr) {
        return set_eval_error(region, result_part, message::out_of_memory);
    }
    value_entry& shown = result_part->value->entry;
    // The range mark is removed from the copy on display, while the expression's own record keeps
    // its type.
    shown.type = without(shown.type, value_type::range);
    return true;
}

expr_node* new_result_item(complex_number value) {
    expr_node* item = new_null_node();
    if (item != nullptr) {
        fresh_node_value(item)->entry.set_scalar(value);
    }
    return item;
}

} // namespace

bool display_region_result(eqn_region* region, expr_node* evaluation) {
    expr_node* result_part = ensure_result_part(evaluation);
    copy_node_dimensions(result_part, evaluation->left);
    // A null node on the right means that no units have been entered. The dimensions must already
    // have been copied, since evaluate_units subtracts from them.
    if (!result_part->right->is(node_kind::null) && !evaluate_units(region, result_part)) {
        return false;
    }
    // A table numbers its rows and columns from ORIGIN.
    if (result_shown_as_table(result_part->left)) {
        resolve_name_type(result_part->left, builtin_variable::origin);
    }
    // The units have been evaluated by now, so an unchanged value with a valid layout needs no new
    // copy.
    if (!eval_state.must_evaluate && !region->flags.needs_layout && result_part->value != nullptr) {
        return true;
    }
    region->result_layout.reset();
    region->flags.needs_layout = true;
    return copy_value_to_result_part(region, result_part, evaluation->left);
}

void display_result_list(expr_node* evaluation, std::span<const complex_number> values) {
    // Needs at least one value, as front() is taken unconditionally. The list grows to the left:
    // 1, 2, 3 becomes a stack whose left side is the stack of 1 and 2, and whose right side is 3.
    expr_node* list = new_result_item(values.front());
    for (const complex_number value : values.subspan(1)) {
        list = new_operator_node(node_kind::vstack, list, new_result_item(value));
    }
    // The format has to be read before the right side is replaced below; ensure_result_part
    // restores it when a single value returns.
    evaluation->wide_value = evaluation_format_word(evaluation);
    copy_node_dimensions(evaluation, evaluation->left);
    replace_shown_part(evaluation->right, list);
}

bool shows_result_list(const expr_node* evaluation) {
    return evaluation->right->is(node_kind::vstack);
}

void release_region_result(eqn_region* region) {
    region->result_layout.reset();
    const expr_node* top = equation_top_expression(region);
    if (!node_is(top, node_kind::compute)) {
        return;
    }
    // A list has no place for units and goes as a whole. For a single value just the left side is
    // emptied and the record dropped, so the units on the right survive.
    if (node_is(top->right, node_kind::vstack)) {
        empty_shown_part(top->right);
    } else if (node_is(top->right, node_kind::ovalue)) {
        empty_shown_part(top->right->left);
        drop_node_value(top->right);
    }
}

void release_solve_result(eqn_region* region, const expr_node* from) {
    region->result_layout.reset();
    expr_node* top = equation_top_expression(region);
    // The solve operator may be the top node itself, the right side of a definition or the left
    // side of an evaluation. A null `from` drops the result unconditionally.
    expr_node* solve = top;
    if (node_is(top, node_kind::define)) {
        solve = top->right;
    } else if (node_is(top, node_kind::compute)) {
        solve = top->left;
    }
    if (node_is(solve, node_kind::solve) && (from == nullptr || !has_ancestor(from, solve->right))) {
        empty_shown_part(solve->right);
    }
}

} // namespace solvane
