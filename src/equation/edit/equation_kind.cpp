// The row of the region kind table for equations.

#include "core/regions/active_region.h"
#include "core/regions/region_kind.h"
#include "core/regions/selection.h"
#include "core/tree/eqn_region.h"
#include "core/tree/expr_node.h"
#include "equation/edit/commands.h"
#include "equation/edit/cursor.h"
#include "equation/edit/editor_state.h"
#include "equation/edit/equation_region.h"
#include "equation/edit/graphic_resize.h"
#include "equation/results/output_table.h"
#include "equation/syntax/stored_form.h"
#include "eval/recalc/solve_blocks.h"
#include "plots/plot_tools.h"

namespace solvane {
namespace {

// One step of a drag, as the output table and the plot tools each name it.
struct mouse_step {
    table_mouse_action table;
    plot_mouse_event plot;
};

// Release stands after the switch, so a phase that matches neither press nor move also ends the
// drag, and each path returns a value.
mouse_step step_of(drag_phase phase) {
    switch (phase) {
    case drag_phase::down: return {table_mouse_action::press, plot_mouse_event::down};
    case drag_phase::move: return {table_mouse_action::drag, plot_mouse_event::move};
    case drag_phase::up: break;
    }
    return {table_mouse_action::release, plot_mouse_event::up};
}

// A drag moves inside an output table or zooms a plot.
void drag_inside_plot_or_table(region_record& region, drag_phase phase, sheet_point) {
    // The point handed in is ignored; the place comes from the drag state kept for the selection.
    // The two tests below are independent, so one step can reach both the table and the plot.
    const mouse_step step = step_of(phase);
    const sheet_point point = selection_drag.current;
    if (expr_node* cursor = eqn_editor.cursorBoxNode; result_shown_as_table(cursor)) {
        // The table wants the point relative to its own corner, while the plot tools get it
        // unchanged. With the table's left edge at 40, a point in column 55 is passed on as 15.
        const box table = region_box_to_doc(&region, cursor->layout_box);
        SpdshtMouseAction(cursor, step.table, point.column - table.left, point.row - table.top);
    }
    if (equation_top_kind_is(region.data.equation(), node_kind::plot))
        plot_zoom_track_mouse(step.plot, point.column, point.row);
}

// One flag answers for both directions: a graphic can be resized in height and width, or in
// neither.
region_resizing graphic_resizing(region_record& region) {
    const graphic_resize_info info = graphic_region_resize_info(&region);
    return {info.resizable, info.resizable, info.keeps_aspect};
}

// Serves two entries of the table below, so a moved crosshair and an explicit request drop the
// cursor in the same way.
void forget_cursor() {
    set_eqn_cursor(nullptr, nullptr, caret_at_x(0));
}

} // namespace

// The generic region code reaches equations through these entries. Most of them unpack the
// equation from the region data and pass it on. The two null entries have no handler here, and
// begin_changes and end_changes form a pair around a group of changes, so that dependents are
// flagged together.
const region_kind equation_region_kind{
    .keyword = "EQN",
    .read = [](stream& in, region_record& region) -> region_data { return read_equation(in, &region); },
    .write = [](stream& out, region_data data) { return write_equation_region(out, data.equation()); },
    .command = [](region_data data, command_code code, std::string_view text,
                  sheet_point offset) { eqn_cmd(data.equation(), code, text, offset.row, offset.column); },
    .free = [](region_data data) { free_equation_region(data.equation()); },
    .draw = [](region_data data, bool only_if_stale) { update_equation_region(data.equation(), only_if_stale); },
    .placed =
        [](region_data data) {
            if (eqn_region* equation = data.equation()) {
                // Nothing is calculated here. The flags make the next draw do it, in
                // update_equation_region, and the regions that depend on this one are flagged as
                // well because its new place can change what they see.
                equation->flags.needs_recalc = true;
                equation->flags.needs_layout = true;
                mark_dependent_regions(equation);
            }
        },
    .is_page_break = nullptr,
    .spans_page = nullptr,
    .drag = drag_inside_plot_or_table,
    .resizing = graphic_resizing,
    .resize = [](region_record& region, const box& bounds) { resize_graphic_region(&region, bounds); },
    .editing = [] { return eqn_editor.cursorBoxNode != nullptr; },
    .crosshair_moved = forget_cursor,
    .forget_cursor = forget_cursor,
    .clear_cursor = clear_eqn_cursor,
    .begin_changes = begin_dependent_marking,
    .end_changes = end_dependent_marking,
    .order_changed = invalidate_solve_block_scan,
};

} // namespace solvane
