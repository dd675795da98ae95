// Selecting with the mouse: the rubber band, clicks with Shift and Ctrl, and drags inside the
// active region.

#include "core/regions/selection.h"

#include "core/documents/document.h"
#include "core/documents/draw_origin.h"
#include "core/documents/repaint.h"
#include "core/documents/scrolling.h"
#include "core/documents/view.h"
#include "core/regions/active_region.h"
#include "core/regions/marked_regions.h"
#include "core/regions/region_ids.h"
#include "core/regions/region_list.h"
#include "core/tree/expr_node.h"
#include "equation/edit/editor_state.h"
#include "equation/results/output_table.h"
#include "eval/values/value_storage.h"
#include "graphics/draw/draw_marks.h"
#include "plots/plot_tools.h"
#include "shell/services.h"
#include "text/text_editor.h"

#include <algorithm>

namespace solvane {
namespace {

constexpr int largest_inline_matrix = 9;

// One step of a drag, as the output table and the plot tools each name it.
struct mouse_step {
    table_mouse_action table;
    plot_mouse_event plot;
};

constexpr mouse_step button_down{table_mouse_action::press, plot_mouse_event::down};
constexpr mouse_step pointer_moved{table_mouse_action::drag, plot_mouse_event::move};
constexpr mouse_step button_up{table_mouse_action::release, plot_mouse_event::up};

void drag_inside_plot_or_table(const region_record& region, mouse_step step, sheet_point point) {
    set_origin_for_box(region.bounds);
    if (expr_node* cursor = eqn_editor.cursorBoxNode; result_shown_as_table(cursor)) {
        const box table = region_box_to_doc(&region, cursor->layout_box);
        SpdshtMouseAction(cursor, step.table, point.column - table.left, point.row - table.top);
    }
    if (equation_top_kind_is(region.data.equation(), node_kind::plot))
        plot_zoom_track_mouse(step.plot, point.column, point.row);
}

// The text editor takes a drag as a box from its start to its end, relative to the region.
box text_span(const region_record& region, sheet_point end) {
    const sheet_point from = selection_drag.start - anchor_point(region.bounds);
    const sheet_point to = end - anchor_point(region.bounds);
    return {from.row, from.column, to.row, to.column, from.row, from.column};
}

void text_drag_select(region_record& region) {
    set_origin_for_box(region.bounds);
    set_marks_from_pixel_box(region, text_span(region, selection_drag.current));
}

// The region in which the drag began; null for a rubber band, or when editing has ended since.
region_record* dragged_region() {
    const bool in_equation =
        selection_drag.mode == selection_mode::inside_equation && editing.active_region_type == region_type::equation;
    const bool in_text = selection_drag.mode == selection_mode::text && editing.active_region_type == region_type::text;
    return in_equation || in_text ? editing.active_region : nullptr;
}

void track_inside_region(region_record& region, int x, int y) {
    const sheet_point wanted = doc_to_window(nearest_point_in(region.bounds, window_to_doc(sheet_point{y, x})));
    const sheet_point previous = selection_drag.current;
    const sheet_point point = nearest_point_in(region.bounds, clamp_point_to_view(wanted.column, wanted.row, true));
    selection_drag.current = point;

    if (region.type == region_type::equation) {
        drag_inside_plot_or_table(region, pointer_moved, point);
        return;
    }
    set_origin_for_box(region.bounds);
    emphasize_text(region, text_span(region, previous), text_span(region, point));
}

void toggle_band() {
    const sheet_point start = selection_drag.start;
    const sheet_point end = selection_drag.current;
    xor_rect_doc(start.column, start.row, end.column, end.row);
    selection_drag.band_drawn = !selection_drag.band_drawn;
}

void erase_band() {
    if (selection_drag.band_drawn)
        toggle_band();
}

box drag_rect_box() {
    const auto [top, bottom] = std::minmax(selection_drag.start.row, selection_drag.current.row);
    const auto [left, right] = std::minmax(selection_drag.start.column, selection_drag.current.column);
    return {top, left, bottom, right, top, left};
}

void track_rubber_band(int x, int y) {
    erase_band();
    selection_drag.current = clamp_point_to_view(x, y, true);
    const box band = drag_rect_box();
    for (region_record& region : regions_of(this_document)) {
        if (boxes_overlap(region.bounds, band))
            highlight_region(region);
        else
            unhighlight_region(region);
    }
    fit_marked_range();
    toggle_band();
}

void xor_shape_doc(void (*draw)(int, int, int, int), int x1, int y1, int x2, int y2) {
    const sheet_point from = doc_to_window(sheet_point{y1, x1});
    const sheet_point to = doc_to_window(sheet_point{y2, x2});
    draw(from.column, from.row, to.column, to.row);
}

} // namespace

void drag_begin(int x, int y) {
    unmark_regions();
    reset_selection_drag();
    if (x < 0 || y < 0)
        return;

    region_record* const region = editing.active_region;
    selection_drag.start = region != nullptr ? window_to_doc(sheet_point{y, x}) : document_at().cross;
    selection_drag.current = selection_drag.start;
    if (region == nullptr) {
        selection_drag.mode = selection_mode::rubber_band;
    } else if (region->type == region_type::equation) {
        selection_drag.mode = selection_mode::inside_equation;
        drag_inside_plot_or_table(*region, button_down, selection_drag.start);
    } else {
        selection_drag.mode = selection_mode::text;
        text_drag_select(*region);
    }
}

void drag_track(int x, int y) {
    if (selection_drag.mode == selection_mode::rubber_band)
        track_rubber_band(x, y);
    else if (region_record* region = dragged_region())
        track_inside_region(*region, x, y);
}

void drag_end() {
    region_record* const region = dragged_region();
    if (selection_drag.mode == selection_mode::rubber_band) {
        erase_band();
    } else if (region_type_of(region) == region_type::equation) {
        drag_inside_plot_or_table(*region, button_up, selection_drag.current);
    } else if (region != nullptr) {
        text_drag_select(*region);
        update_font_bar();
    }
}

void rubber_band_select(sheet_point document_point, bool with_ctrl) {
    if (selection_drag.mode != selection_mode::rubber_band)
        return;
    selection_drag.current = document_point;
    const box click = moved_by(placeholder_box(1), document_point);
    region_record* const clicked = region_at_box(this_document, click);
    if (clicked == nullptr)
        return;

    if (with_ctrl) {
        extend_marked_range(clicked);
        mark_regions();
        return;
    }
    if (clicked->selected)
        unhighlight_region(*clicked);
    else
        highlight_region(*clicked);
    fit_marked_range();
}

void set_drag_mode_rubber_band() {
    selection_drag.mode = selection_mode::rubber_band;
}

void reset_selection_drag() {
    selection_drag = {};
}

bool selection_has_author_region() {
    return region_is_authors(dragged_region()) || std::ranges::any_of(marked_regions(), region_is_authors);
}

bool drag_may_place_cursor() {
    const expr_node* cursor = eqn_editor.cursorBoxNode;
    if (selection_drag.mode != selection_mode::inside_equation || cursor == nullptr)
        return false;
    return !cursor->is(node_kind::null) && !cursor->is(node_kind::picture) && !cursor->is(node_kind::gui);
}

bool point_in_cursor_box(int x, int y) {
    const expr_node* cursor = eqn_editor.cursorBoxNode;
    return cursor != nullptr && point_in_box(y, x, region_box_to_window(editing.active_region, cursor->layout_box));
}

bool result_shown_as_table(const expr_node* node) {
    if (!node_is(node, node_kind::odisp) || node->table == nullptr || !node_is(node->parent, node_kind::ovalue))
        return false;
    const value_record* record = node->parent->value;
    return record != nullptr && record->entry.is_array() &&
           std::max(record->entry.array.rows, record->entry.array.cols) > largest_inline_matrix;
}

void xor_rect_doc(int x1, int y1, int x2, int y2) {
    xor_shape_doc(xor_rectangle, x1, y1, x2, y2);
}

void xor_ellipse_doc(int x1, int y1, int x2, int y2) {
    xor_shape_doc(xor_ellipse, x1, y1, x2, y2);
}

void xor_line_doc(int x1, int y1, int x2, int y2) {
    xor_shape_doc(xor_line, x1, y1, x2, y2);
}

} // namespace solvane
