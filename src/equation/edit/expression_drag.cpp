// The state of an expression drag, and the drop that ends it.
#include "equation/edit/expression_drag.h"

#include "core/base/scoped_value.h"
#include "core/base/status_bar.h"
#include "core/documents/view.h"
#include "core/regions/active_region.h"
#include "core/regions/marked_regions.h"
#include "core/regions/selection.h"
#include "core/tree/matrix_template.h"
#include "equation/edit/commands.h"
#include "equation/edit/cursor_queries.h"
#include "equation/edit/editor_state.h"
#include "equation/edit/equation_region.h"
#include "equation/edit/keys.h"
#include "equation/edit/undo.h"
#include "equation/syntax/read_fixups.h"
#include "equation/syntax/tree_queries.h"
#include "equation/syntax/tree_shapes.h"
#include "eval/recalc/recalculation.h"
#include "resources/message.h"

#include <cstdlib>
#include <utility>

namespace solvane {

namespace {

constexpr int least_drag_distance = 5;

struct expression_drag {
    bool active = false;
    bool move = false;
    expr_node* copy = nullptr;   // owned
    expr_node* source = nullptr; // may have been freed by a recalculation since
    // Null once that equation has been freed; can_remove_source then fails and a move ends as a
    // copy.
    eqn_region* source_equation = nullptr;
    int start_x = 0;
    int start_y = 0;
};

expression_drag drag;

bool is_in_solve_result(const expr_node* node) {
    return is_in_right_operand_of(eqn_editor.edited_equation, node, node_kind::solve);
}

// Checks only whether the drop is allowed, and changes nothing but the status bar. With no region
// being edited, the crosshair decides alone.
bool can_drop() {
    if (drag.copy == nullptr || dragging_answer())
        return false;
    if (!editing_any_region())
        return crosshair_accepts_equation();
    const expr_node* target = cursor_node();
    // The drop replaces the cursor node, so only a placeholder may stand there. That test comes
    // first, and the target's parent is read only after it has passed.
    if (!cursor_on_placeholder() || is_in_solve_result(target) || !is_plain_expression_region(drag.copy) ||
        is_graphic_node(drag.copy) || (target->parent->is(node_kind::ovalue) && hangs_on(side::left, target)))
        return false;
    // A drop cannot be taken back, so it must not be able to nest deeper than a file can be read.
    if (is_nested_deeper_than(drag.copy, max_nesting_depth / 2 - 1) ||
        is_nested_deeper_than(eqn_editor.edited_equation->root, max_nesting_depth / 2 - 1)) {
        status_show_message(message::equation_too_large);
        return false;
    }
    const bool nests_matrix = is_matrix_node(drag.copy) && cursor_in_matrix();
    if (nests_matrix)
        status_show_message(message::cannot_paste_array);
    return !nests_matrix;
}

bool can_remove_source() {
    // The source may be gone, so its pointer is first looked up in the tree that should hold it
    // and used only if it is found there. A target inside the source also rules out the removal,
    // as it would vanish along with it.
    return drag.source_equation != nullptr && expr_tree_contains(drag.source, drag.source_equation->root) &&
           !has_ancestor(cursor_node(), drag.source);
}

// The equation that lost a part is calculated at once, even in manual mode.
void finish_source_equation() {
    // Holds only until this function returns, after which the user's calculation mode is back.
    const scoped_value manual(manual_mode_flag(), false);
    eqn_cmd(drag.source_equation, command_code::end_editing, {}, 0, 0);
}

void remove_dragged_source() {
    // Deleting a region or ending an edit can move the cursor, so the target is remembered here
    // and put back at the end for the insertion that follows.
    eqn_region* const target_equation = eqn_editor.edited_equation;
    expr_node* const target = cursor_node();
    if (is_top_expression(drag.source)) {
        // Dependents are marked while the equation still exists; the next line deletes it with its
        // region.
        mark_dependent_regions(drag.source_equation);
        delete_region_and_repaint(drag.source_equation->region);
    } else {
        mark_equation_changed_again(drag.source_equation, drag.source);
        replace_by_placeholder(drag.source);
        // When source and target are in the same equation, the edit stays open, because the drop
        // still has to go into it and will calculate it then.
        if (drag.source_equation != target_equation)
            finish_source_equation();
    }
    set_eqn_cursor(target_equation, target, caret_code::whole);
    eqn_context.eqn_command_region = target_equation;
}

} // namespace

void begin_expression_drag(bool move) {
    if (cursor_node() == nullptr)
        return;
    // Part of a solve result can only be copied, so a move asked for there turns into a copy.
    drag.move = move && !is_in_solve_result(cursor_node());
    set_expression_drag(true);
}

void set_expression_drag(bool on) {
    // Starting and ending both pass through here. The old copy is freed first, so a drag begun
    // while another is held leaves nothing behind.
    free_expr_tree(drag.copy);
    drag.active = on;
    drag.source = on ? cursor_node() : nullptr;
    drag.source_equation = on ? eqn_editor.edited_equation : nullptr;
    // Depends on the source set just above: a copy of the cursor node when the drag starts, and of
    // nothing when it ends.
    drag.copy = copy_expr_tree(drag.source);
}

bool expression_drag_active() {
    return drag.active;
}

bool dragging_answer() {
    return cursor_is_result_part(drag.copy);
}

void set_drag_start_point(int x, int y) {
    drag.start_x = x;
    drag.start_y = y;
}

bool drag_moved_enough(int x, int y) {
    // Each direction is measured alone: a shift of 4 and 4 is still a click, while 5 and 0 is a
    // drag.
    return std::abs(x - drag.start_x) >= least_drag_distance || std::abs(y - drag.start_y) >= least_drag_distance;
}

void drop_dragged_expression() {
    if (can_drop()) {
        // The copy is taken out of the drag state, because ending the drag below frees whatever is
        // still there, and this tree will belong to the document.
        expr_node* dropped = std::exchange(drag.copy, nullptr);
        // Names carrying this flag are passed over by Find, for one. It is cleared on the top node
        // only.
        dropped->flags.copy_keep = false;
        // The removal comes before the insertion, as it may move the cursor and puts it back on
        // the target that the insertion replaces.
        if (drag.move && can_remove_source())
            remove_dragged_source();
        insert_equation_tree(dropped, caret_code::end);
        discard_undo_copy();
    }
    set_expression_drag(false);
}

void forget_drag_source(const eqn_region* equation) {
    if (drag.source_equation == equation)
        drag.source_equation = nullptr;
}

bool drag_may_place_cursor() {
    const expr_node* cursor = eqn_editor.cursorBoxNode;
    if (selection_drag.mode != selection_mode::inside_equation || cursor == nullptr)
        return false;
    return !cursor->is(node_kind::null) && !cursor->is(node_kind::picture) && !cursor->is(node_kind::gui);
}

bool point_in_cursor_box(int x, int y) {
    const expr_node* cursor = eqn_editor.cursorBoxNode;
    // The box test takes the row first, so y goes before x, unlike in this function's own
    // parameters.
    return cursor != nullptr && point_in_box(y, x, region_box_to_window(editing.active_region, cursor->layout_box));
}

} // namespace solvane
