// Beginning and ending the editing of an equation, and handing every other command to its handler.
#include "equation/edit/commands.h"

#include "core/base/messages.h"
#include "core/base/scoped_value.h"
#include "core/commands/command_queue.h"
#include "core/documents/document.h"
#include "core/documents/repaint.h"
#include "core/documents/scrolling.h"
#include "core/regions/active_region.h"
#include "core/regions/region_list.h"
#include "core/regions/region_moves.h"
#include "equation/edit/changes.h"
#include "equation/edit/clipboard.h"
#include "equation/edit/cursor_moves.h"
#include "equation/edit/equation_region.h"
#include "equation/edit/hints.h"
#include "equation/edit/keys.h"
#include "equation/edit/undo.h"
#include "equation/layout/layout.h"
#include "equation/layout/paint.h"
#include "equation/syntax/tree_queries.h"
#include "equation/syntax/tree_shapes.h"
#include "eval/recalc/recalculation.h"
#include "eval/recalc/solve_blocks.h"
#include "eval/values/eval_errors.h"
#include "eval/values/eval_state.h"
#include "plots/plot3d_commands.h"
#include "plots/plot_format.h"
#include "plots/plot_tools.h"
#include "resources/message.h"

#include <utility>

namespace solvane {

namespace {

// ---- Commands on the region as a whole

void select_plot_edit_menu(const expr_node* top) {
    if (top->is(node_kind::plot))
        set_current_plot_kind(plot_region_kind(top));
    // A plot menu is loaded only from the plain graphics menu; leave_plot_edit_menu brings that
    // one back.
    if (get_plot_edit_menu() == plot_edit_menu::graphics)
        load_plot_edit_menu(top);
}

// Plots and results show their empty places only while they are edited.
void redisplay_for_editing(eqn_region* equation) {
    if (get_plot_node(equation) != nullptr || needs_relayout_when_edited(equation->root))
        equation->flags.needs_layout = true;
    redisplay_equation(equation);
}

eqn_region* new_scratch_eqn_region() {
    eqn_region* equation = new_equation_region(rcbl_current(this_document), new_null_node());
    // Marked as calculated with nothing pending, so leaving the region untouched starts no
    // calculation.
    equation->flags = {.calculated = true};
    return equation;
}

void begin_in_blank_space() {
    discard_undo_copy();
    eqn_region* equation = new_scratch_eqn_region();
    // eqn_cmd has reset this flag and the command's region just before; the values set here last
    // until the next command.
    eqn_context.eqn_region_just_created = true;
    eqn_context.eqn_command_region = equation;
    set_eqn_cursor(equation, equation->root, caret_code::end);
    layout_equation(equation);
    replace_region_data(equation->region, equation, equation->box);
}

// A click in the thin margin after a final name or number means the end of it, not the whole equation.
int out_of_right_margin(const eqn_region* equation, int column) {
    // With the box ending at 50 and the name at 48, a click at 50 is moved to 48. With the name
    // ending at 40 the gap of 10 exceeds the margin, and the click stays. Clicks left of the
    // name's end are never moved.
    constexpr int margin = 3;
    const expr_node* last = rightmost_descendant(equation->root);
    const int end = last->layout_box.right;
    return last->is(node_kind::name) && equation->box.right - end <= margin ? std::min(column, end) : column;
}

void begin_editing(eqn_region* equation, int row, int column) {
    select_plot_edit_menu(equation_top_expression(equation));
    // The click is compared with the boxes of the nodes, so these must be absolute before either
    // function below looks at them.
    make_boxes_absolute(equation);
    const node_hit hit = node_at_point(equation->root, row, out_of_right_margin(equation, column), 0);
    // A click that meets no node selects the whole equation.
    set_eqn_cursor(equation, hit.node != nullptr ? hit.node : equation->root, caret_at_x(hit.column_offset));
    redisplay_for_editing(equation);
}

// True when what follows the equation has to be calculated again.
bool recalculate_edited(eqn_region* equation) {
    recalculate_document_from(equation);
    const expr_node_flags top = equation_top_expression(equation)->flags;
    // In automatic mode, an equation that did not calculate and has no part in a solve block has
    // nothing to pass on, so its dependents can be left alone. In manual mode they are marked
    // regardless.
    return equation->flags.calculated || manual_mode_flag() || top.in_solve_block || top.given_top || top.constraint;
}

void calculate_on_leaving(eqn_region* equation) {
    // A region with a nested list is not calculated here. It is declared calculated, and its
    // dependents are marked without asking further.
    const bool leads_to_popup = equation->region->nested_list != 0;
    if (leads_to_popup)
        equation->flags = {.calculated = true};
    if (leads_to_popup || recalculate_edited(equation))
        mark_dependent_regions(equation);
    equation->flags.needs_layout = true;
    repaint_current_document();
}

void end_editing(eqn_region* equation) {
    leave_plot_edit_menu();
    eval_state.error_count = 0;
    free_plot3d_format_slots();
    // The cursor lets go before the equation may be removed below, so the editor keeps no pointer
    // into a freed tree.
    set_eqn_cursor(nullptr, nullptr, caret_code::whole);
    eqn_editor.eqn_insert_before = false;
    // An undo can leave a new equation empty, and an empty one is only the place where typing began.
    if (eqn_remove_if_left_empty(equation))
        equation = nullptr;
    if (equation != nullptr && equation->flags.needs_recalc) {
        calculate_on_leaving(equation);
    } else if (equation != nullptr) {
        // Nothing was changed, so the equation is only drawn again to hide its empty places.
        // redisplay_for_editing may have asked for a layout and has just carried it out, hence the
        // flag is cleared afterwards.
        rcbl_seek(this_document, equation->region);
        redisplay_for_editing(equation);
        equation->flags.needs_layout = false;
    }
    // The equation may be freed by now, so the pointer must not outlive this call.
    eqn_context.eqn_command_region = nullptr;
    discard_undo_copy();
    leave_editor_hint();
}

void prepare_deletion(eqn_region* equation) {
    if (is_one_of(equation_top_expression(equation), {node_kind::plot, node_kind::surface}))
        leave_plot_edit_menu();
    // The undo copy belongs to the equation being edited; deleting another region must not cost
    // the user that copy.
    if (equation->region == editing.active_region)
        discard_undo_copy();
    release_region_result(equation);
    // The regions that depend on this one are found while its tree still exists.
    mark_dependent_regions(equation);
    equation->flags.needs_recalc = true;
    equation->flags.needs_layout = true;
    clear_eval_errors(equation);
    erase_root_box(equation);
}

// False for a command that is not of this sort.
bool eqn_region_command(eqn_region* equation, command_code code, int row, int column) {
    // Beginning to edit without an equation means typing in blank space. Preparing a deletion or
    // toggling the side without one is not handled here, and falls through to the false at the
    // end.
    if (code == command_code::begin_editing && equation == nullptr) {
        begin_in_blank_space();
    } else if (code == command_code::begin_editing) {
        begin_editing(equation, row, column);
    } else if (code == command_code::end_editing) {
        end_editing(equation);
    } else if (code == command_code::prepare_deletion && equation != nullptr) {
        prepare_deletion(equation);
    } else if (code == command_code::toggle_insert_side && equation != nullptr) {
        eqn_editor.eqn_insert_before = !eqn_editor.eqn_insert_before;
        redisplay_equation(eqn_editor.edited_equation);
    } else {
        return false;
    }
    return true;
}

// ---- Commands inside the equation

void switch_equation(eqn_region* equation) {
    // A small_value of 0 at the root means on, 1 means off. In both branches the dependents are
    // marked while it is 0: after switching on, but before switching off.
    if (is_switched_off(equation)) {
        equation->root->small_value = 0;
        equation->flags.needs_recalc = true;
        invalidate_solve_block_scan();
        mark_dependent_regions(equation);
    } else {
        equation->result_layout.reset();
        mark_dependent_regions(equation);
        equation->root->small_value = 1;
    }
    mark_document_changed();
    if (!manual_mode_flag())
        queue_command_front(command_code::calculate);
    equation->flags.needs_layout = true;
    eqn_finish_changed();
}

// The cursor leaves the equation, as it does when editing ends.
void calculate_equation_now() {
    // Kept in a local because clearing the cursor also makes the editor forget its equation. The
    // finishing calls then rely on eqn_command_region, which eqn_cmd has set.
    eqn_region* equation = eqn_editor.edited_equation;
    invalidate_solve_block_scan();
    set_eqn_cursor(nullptr, nullptr, caret_code::whole);
    const bool affects_others = recalculate_edited(equation);
    equation->flags.needs_layout = true;
    if (!affects_others) {
        eqn_finish_changed();
        return;
    }
    // Other regions may now show old values, so the whole document is repainted instead of this
    // equation alone.
    mark_dependent_regions(equation);
    repaint_current_document();
    eqn_drop_if_empty();
}

void refuse_text_command() {
    show_error_message(message::cursor_not_in_text_region);
    eqn_drop_if_empty();
}

// These three adapters give handlers of different shapes the one signature the table needs. The
// handler is a template argument, so each entry is an ordinary function pointer and the table can
// be a constant.
template <void (*handler)()>
void plain(command_code, std::string_view) {
    handler();
}

template <void (*handler)(command_code)>
void with_key(command_code key, std::string_view) {
    handler(key);
}

template <void (*handler)(std::string_view)>
void with_argument(command_code, std::string_view argument) {
    handler(argument);
}

struct key_binding {
    command_code key;
    void (*handler)(command_code key, std::string_view argument);
};

// The first entry with a matching key is used, so a second one for the same key would never run.
// Keys that share a handler, such as : and ~, pass the key along so that it can tell them apart.
constexpr key_binding key_bindings[] = {
    {typed_character(' '), plain<eqn_select_enclosing>},
    {typed_character(','), plain<eqn_comma_key>},
    {typed_character(':'), with_key<eqn_definition_key>},
    {typed_character('~'), with_key<eqn_definition_key>},
    {typed_character('='), plain<eqn_evaluation_key>},
    {typed_character('@'), with_key<eqn_plot_key>},
    {command_code::insert_polar_plot, with_key<eqn_plot_key>},
    {command_code::insert_surface_plot, with_key<eqn_graphic_key>},
    {command_code::insert_contour_plot, with_key<eqn_graphic_key>},
    {command_code::insert_sketch, with_key<eqn_graphic_key>},
    {command_code::insert_infinity, plain<eqn_insert_infinity>},
    {command_code::insert_pi, plain<eqn_insert_pi>},
    {command_code::key_backspace, with_key<eqn_delete_key>},
    {command_code::key_delete, with_key<eqn_delete_key>},
    {command_code::parenthesize, plain<eqn_parenthesize>},
    {command_code::key_tab, plain<eqn_tab>},
    {command_code::key_back_tab, plain<eqn_back_tab>},
    {command_code::refresh_region, plain<calculate_equation_now>},
    {command_code::width, plain<refuse_text_command>},
    {command_code::matrix, with_argument<eqn_matrix_command>},
    {command_code::inpaste, plain<eqn_paste>},
    {command_code::incut, plain<eqn_cut>},
    {command_code::incopy, plain<eqn_copy>},
    {command_code::apply_greek_font, plain<eqn_toggle_greek>},
    {command_code::apply_fontstyle, with_argument<eqn_apply_font_tag>},
};

void eqn_key_dispatch(command_code key, std::string_view argument) {
    // A key without an entry, such as a letter, is handed to eqn_insert_key.
    const auto* binding = std::ranges::find(key_bindings, key, &key_binding::key);
    if (binding != std::end(key_bindings))
        binding->handler(key, argument);
    else
        eqn_insert_key(key);
}

// The value shown at a result comes from calculation, so eqn_cmd lets no key reach it.
bool is_displayed_value(const expr_node* node) {
    return node->is(node_kind::odisp) || (node_is(node->parent, node_kind::ovalue) && hangs_on(side::left, node));
}

// How far to scroll so that the span from `low` to `high` is seen, with an eighth of the view to spare.
int distance_into_view(int low, int high, int view_low, int view_high) {
    // For a view from 0 to 800 the margin is 100. A span from 820 to 840 gives 840 - 800 + 100 =
    // 140, one starting at -20 gives -120, and one inside gives 0. A span larger than the view on
    // both sides follows its low end.
    const int margin = (view_high - view_low) / 8;
    if (low < view_low)
        return low - view_low - margin;
    return high > view_high ? high - view_high + margin : 0;
}

} // namespace

bool eqn_cmd(eqn_region* equation, command_code code, std::string_view argument, int row, int column) {
    // These three are reset on each command, so that nothing left by the last one steers the
    // handlers. The result is true for a command on the region as a whole, and otherwise tells
    // whether the view was scrolled.
    eqn_context.eqn_command_region = equation;
    eqn_context.eqn_region_just_created = false;
    layout_state.clicked_result = nullptr;
    if (eqn_region_command(equation, code, row, column))
        return true;

    const expr_node* cursor = cursor_node();
    if (cursor == nullptr || !is_displayed_value(cursor)) {
        // Switching works without a cursor and also with the cursor on an ovalue node; keys need a
        // cursor on some other node.
        if (code == command_code::equation && equation != nullptr)
            switch_equation(equation);
        else if (cursor != nullptr && !cursor->is(node_kind::ovalue))
            eqn_key_dispatch(code, argument);
    }
    // The insert side holds for one command. The toggle itself returned above, so its setting
    // survives until the next command that gets this far, which uses it and then clears it.
    if (std::exchange(eqn_editor.eqn_insert_before, false))
        redisplay_equation(eqn_editor.edited_equation);
    return eqn_scroll_cursor_into_view();
}

bool eqn_scroll_cursor_into_view() {
    if (!is_name_or_placeholder(cursor_node()))
        return false;
    eqn_region* equation = eqn_editor.edited_equation;
    make_boxes_absolute(equation);
    box place = region_box_to_doc(equation->region, cursor_node()->layout_box);
    // With a caret the place shrinks to a line of no width at the caret, so a name longer than the
    // view scrolls to where typing happens and not to its end.
    if (cursor_has_caret())
        place.right = place.left += eqn_editor.eqn_caret_offset;
    const box& view = document_at().visible_box;
    const sheet_point distance = snap_to_grid({distance_into_view(place.top, place.bottom, view.top, view.bottom),
                                               distance_into_view(place.left, place.right, view.left, view.right)});
    if (distance == sheet_point{})
        return false;
    // Painting what the scroll uncovers must not calculate an equation that is half typed.
    const scoped_value needs_recalc(equation->flags.needs_recalc, false);
    scroll_document(this_document, distance.row, distance.column, move_mode::relative);
    return true;
}

} // namespace solvane
