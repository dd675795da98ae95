// Flagging for recalculation the regions that may depend on a changed equation.
#include "equation/edit/equation_region.h"

#include "core/regions/region_list.h"
#include "equation/syntax/tree_shapes.h"
#include "eval/recalc/solve_blocks.h"

namespace solvane {

namespace {

// What a batch has still to flag. It keeps a place and not a region, since regions may go while it lasts.
struct pending_marks {
    int open_batches = 0;
    rcbl* list = nullptr; // null: nothing
    box first_change{};
    bool global = false;
};

pending_marks pending;

// The call that closes a solve block sets ERR, and decides which definitions lie in the block.
bool has_dependants(expr_node* top) {
    const expr_node_flags flags = top->flags;
    return is_definition_node(top) || flags.bound || flags.given_top || flags.in_solve_block || flags.constraint ||
           solve_call_of(top) != nullptr;
}

// A global definition depends only on other global definitions.
void flag_regions(region_record* first, const region_record* spared, bool global) {
    for (region_record& region : region_range{first}) {
        eqn_region* equation = region.data.equation();
        if (equation != nullptr && &region != spared && (global || !equation_top_kind_is(equation, node_kind::globeq)))
            equation->flags.needs_recalc = true;
    }
}

void flag_pending() {
    if (pending.list == nullptr)
        return;
    region_record* first = pending.list->first;
    while (!pending.global && first != nullptr && box_precedes(first->bounds, pending.first_change))
        first = first->next;
    flag_regions(first, nullptr, pending.global);
    pending = {.open_batches = pending.open_batches};
    invalidate_solve_block_scan();
}

void note_change(const eqn_region& equation, expr_node* top) {
    // A new equation has not been scanned, and may turn out to belong to a solve block.
    const bool may_be_in_block = equation.flags.edited && !top->is(node_kind::compute) && !is_graphic_kind(top->kind);
    if (!has_dependants(top) && !may_be_in_block)
        return;
    const region_record& region = *equation.region;
    if (pending.list != region.list)
        flag_pending();
    if (pending.list == nullptr || box_precedes(region.bounds, pending.first_change))
        pending.first_change = region.bounds;
    pending.list = region.list;
    pending.global = pending.global || top->is(node_kind::globeq);
}

} // namespace

void mark_dependent_regions(eqn_region* equation) {
    expr_node* top = equation_top_expression(equation);
    if (top == nullptr || is_switched_off(equation) || equation->region == nullptr || equation->region->list == nullptr)
        return;
    if (pending.open_batches > 0) {
        note_change(*equation, top);
    } else {
        // A definition has dependants whether or not it lies in a solve block.
        if (!is_definition_node(top)) {
            invalidate_solve_block_scan();
            scan_solve_blocks();
        }
        region_record* region = equation->region;
        const bool global = top->is(node_kind::globeq);
        if (has_dependants(top))
            flag_regions(global ? region->list->first : region, region, global);
    }
    invalidate_solve_block_scan();
}

void begin_dependent_marking() {
    if (pending.open_batches++ == 0)
        scan_solve_blocks();
}

void end_dependent_marking() {
    if (--pending.open_batches == 0)
        flag_pending();
}

dependent_marking_batch::dependent_marking_batch() {
    begin_dependent_marking();
}

dependent_marking_batch::~dependent_marking_batch() {
    end_dependent_marking();
}

} // namespace solvane
