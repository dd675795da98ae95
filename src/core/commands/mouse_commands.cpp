// The commands that a document window makes of mouse input. Their points are in window coordinates.

#include "books/navigation.h"
#include "core/commands/arguments.h"
#include "core/commands/command_queue.h"
#include "core/commands/command_table.h"
#include "core/documents/document.h"
#include "core/documents/region_images.h"
#include "core/documents/repaint.h"
#include "core/documents/scrolling.h"
#include "core/documents/view.h"
#include "core/regions/active_region.h"
#include "core/regions/region_drag.h"
#include "core/regions/selection.h"
#include "core/tree/expr_node.h"
#include "equation/edit/editor_state.h"
#include "equation/edit/expression_drag.h"
#include "equation/edit/undo.h"
#include "equation/results/output_table.h"
#include "plots/plot_tools.h"

#include <utility>

namespace solvane {
namespace {

// Mouse input reaches these handlers as numbers in the command's text, x before y, while document
// points are built with the row first. A click places the crosshair and activates what lies there;
// selecting, moving and resizing run as a series of begin, track and end commands. The tracking
// handlers set command_runner.drag_in_progress, and finish_drag clears it at the end of each
// series. It also makes up for the work that painting skipped while selection_drag.scrolled was
// set.
sheet_point document_point(std::string_view text) {
    const auto [x, y] = integer_arguments<2>(text);
    return window_to_doc(sheet_point{y, x});
}

bool is_in_edited_table(sheet_point point) {
    const expr_node* cursor = eqn_editor.cursorBoxNode;
    // The cursor's box is read only after the first test has shown that the cursor stands on a
    // table.
    return result_shown_as_table(cursor) &&
           box_holds(region_box_to_doc(editing.active_region, cursor->layout_box), point);
}

// Near an edge of the window the nearest grid point may be out of view; then the next one inside is taken.
void snap_crosshair_in_view(sheet_point point) {
    // Top and left are rounded up, bottom and right down, so that every corner is itself in view.
    // With a grid of 8 and a view starting at row 10, the first usable row is 16; a click on row
    // 10 snaps to 8, which is out of view, and so 16 is taken.
    const box grid_in_view{round_up_to_grid(view_top()), round_up_to_grid(view_left()),
                           round_down_to_grid(view_bottom()), round_down_to_grid(view_right())};
    const sheet_point snapped = nearest_point_in(grid_in_view, snap_to_grid(point));
    move_cross(this_document, snapped.row, snapped.column);
}

// Whoever aims at the end of a number is as likely to click just beyond it.
sheet_point drawn_to_end_of_equation(sheet_point point) {
    constexpr int reach = 3;
    if (region_at_box(this_document, box_at(point)) != nullptr)
        return point;
    // Looking three columns to the left finds an equation that ends just before the click. If its
    // right edge is 100, a click at 102 tests 99 and becomes 100, in the same row; a click inside
    // any region was returned unchanged above.
    const region_record* near = region_at_box(this_document, box_at(point - sheet_point{0, reach}));
    return region_type_of(near) == region_type::equation ? sheet_point{point.row, near->bounds.right} : point;
}

void pick(std::string_view text) {
    const sheet_point point = drawn_to_end_of_equation(document_point(text));
    // Such a click belongs to the plot tool or the table, so the crosshair and the active region
    // stay as they are.
    if (plot_mouse_mode_active() || is_in_edited_table(point))
        return;
    // The exact point decides which region is activated; snapping first could carry it out of a
    // small region. It goes to the grid only once the click has proved to be in blank space.
    move_cross_unsnapped(this_document, point.row, point.column);
    ++editing.cursor_moved_count;
    activate_region_at_cursor();

    if (in_book_window() && find_region_at_cross(this_document) != nullptr)
        show_region_action_message();
    if (in_blank_space())
        snap_crosshair_in_view(point);
    // The copy comes last, so that it records the new position.
    save_undo_copy();
}

// While a drag scrolled the view nothing was calculated, and large regions were only hatched.
void finish_drag() {
    command_runner.drag_in_progress = false;
    // The flag is read and cleared in one step, and before any repainting: view_tracking_active
    // reads it too, and while it is set painting goes on skipping the costly work.
    if (!std::exchange(selection_drag.scrolled, false))
        return;
    refresh_offscreen_equations();
    if (!document_at().manual_mode && in_blank_space())
        repaint_current_document();
}

void begin_selection(std::string_view text) {
    const auto [x, y] = integer_arguments<2>(text);
    drag_begin(x, y);
}

void extend_selection(std::string_view text) {
    const auto [x, y] = integer_arguments<2>(text);
    // The flag is set on movement and not at the start, so a press without a drag leaves it alone.
    command_runner.drag_in_progress = true;
    drag_track(x, y);
}

void end_selection() {
    drag_end();
    finish_drag();
}

// The drag mode changes only when no region is being edited; the template argument tells Ctrl from
// Shift.
template <bool WithCtrl>
void click_to_select(std::string_view text) {
    if (in_blank_space())
        set_drag_mode_rubber_band();
    rubber_band_select(document_point(text), WithCtrl);
}

void begin_move(std::string_view text) {
    const auto [x, y, moving] = integer_arguments<3>(text);
    move_begin(x, y, moving != 0);
}

void track_move(std::string_view text) {
    const auto [x, y] = integer_arguments<2>(text);
    command_runner.drag_in_progress = true;
    // An expression dragged out of an equation and a moved region share the same commands, and
    // this test tells them apart here and in drop.
    if (expression_drag_active())
        clamp_point_to_view(x, y, true);
    else
        move_track(x, y, true);
}

void drop(std::string_view text) {
    const auto [x, y] = integer_arguments<2>(text);
    if (expression_drag_active())
        drop_dragged_expression();
    else
        move_drop(x, y);
    // This may be cleared only after the test above has chosen the kind of drop.
    set_expression_drag(false);
    finish_drag();
}

void track_resize(std::string_view text) {
    const auto [x, y, border] = integer_arguments<3>(text);
    command_runner.drag_in_progress = true;
    // The third number must be a value of drag_hit, which says what border is being dragged.
    resize_track(x, y, static_cast<drag_hit>(border));
}

void finish_resize(std::string_view text) {
    const auto [x, y, border] = integer_arguments<3>(text);
    // Regions of a book's author keep their size. Tracking does not test for them, so the drag is
    // called off here and the highlight drawn again; finish_drag is needed either way.
    if (selection_has_author_region()) {
        cancel_region_drag();
        highlight_selected_regions();
    } else {
        resize_drop(x, y, static_cast<drag_hit>(border));
    }
    finish_drag();
}

// Of these only mousepick clears the selection in run_command, so the others find the marked
// regions still marked.
constexpr auto commands = std::to_array<command_entry>({
    {command_code::mousepick, pick},
    {command_code::select_init, begin_selection},
    {command_code::select_extend, extend_selection},
    {command_code::select_end, without_text<end_selection>},
    {command_code::select_control_click, click_to_select<true>},
    {command_code::select_shift_click, click_to_select<false>},
    {command_code::drag_selection, begin_move},
    {command_code::drag, track_move},
    {command_code::drag_end, drop},
    {command_code::stretch_region, track_resize},
    {command_code::resize_region, finish_resize},
});

} // namespace

std::span<const command_entry> mouse_commands() {
    return commands;
}

} // namespace solvane
