// The one road into the equation and text editors.

#include "core/commands/interpreter.h"

#include "core/base/messages.h"
#include "core/base/status_bar.h"
#include "core/documents/document.h"
#include "core/documents/view.h"
#include "core/regions/active_region.h"
#include "core/regions/marked_regions.h"
#include "core/regions/region_ids.h"
#include "core/regions/region_kind.h"
#include "core/regions/selection.h"
#include "core/tree/expr_node.h"
#include "equation/edit/editor_state.h"
#include "equation/syntax/tree_queries.h"
#include "graphics/draw/draw_text.h"
#include "text/text_region.h"

#include <algorithm>
#include <array>

namespace solvane {
namespace {

// The equations of a book's author that a reader may experiment with.
constexpr std::array editable_author_kinds{
    node_kind::define, node_kind::globeq, node_kind::compute, node_kind::plot, node_kind::surface, node_kind::sketch,
    node_kind::gthan,  node_kind::lthan,  node_kind::gteq,    node_kind::lteq, node_kind::equals,  node_kind::notequals,
};

// Both of these need room made at the crosshair before their region is added, which start_region
// does on the strength of this test.
bool starts_text_band(command_code code) {
    return code == command_code::textband || code == command_code::pagebreak;
}

// These make start_region create a text; every other code gets an equation. They are also the ones
// refused at a reduced zoom.
bool starts_text(command_code code) {
    return code == typed_character('"') || starts_text_band(code);
}

// The result is false in every case, so that a check can show its reason and fail in one
// statement.
bool refuse(message reason) {
    status_show_message(reason);
    return false;
}

// The first line of a region started at the crosshair, which stands on its baseline: a region already there would be
// overlapped by it at once, though the crosshair itself lies just below or above that region.
box first_line_at_cross() {
    // The font has to be selected before it is measured. With the crosshair at row 100, an ascent
    // of 12 and a descent of 4, the box covers rows 88 to 104 and has no width.
    const font_scope font(font_tag::variables);
    const sheet_point cross = document_at().cross;
    return {.top = cross.row - font_ascent(),
            .left = cross.column,
            .bottom = cross.row + font_descent(),
            .right = cross.column,
            .anchor_row = cross.row,
            .anchor_column = cross.column};
}

bool region_too_close() {
    return find_region_at_cross(this_document) != nullptr ||
           region_at_box(this_document, first_line_at_cross()) != nullptr;
}

// The order of the tests decides which message the user sees, as the first that fails ends the
// check. Two cases fail without a message: toggling the insertion side, which has nothing to act
// on here, and a text band in a book window.
bool may_start_region(command_code code) {
    if (code == command_code::toggle_insert_side)
        return false;
    if (region_too_close())
        return refuse(message::too_close_to_region);
    if (starts_text(code) && doc_zoom(this_document) < normal_zoom)
        return refuse(message::cannot_edit_text_at_zoom);
    if (code == command_code::textband && in_book_window())
        return false;
    // A crosshair exactly on the limit still passes: with a row limit of 500, row 500 is allowed
    // and 501 is not.
    if (cross_row() > document_at().row_limit || cross_col() > document_at().column_limit)
        return refuse(message::no_edits_allowed);
    return true;
}

// True when there is now a new, empty region being edited.
bool start_region(command_code code) {
    if (!may_start_region(code))
        return false;
    unmark_regions();
    reset_selection_drag();
    if (starts_text_band(code)) {
        ++editing.cursor_moved_count;
        // This can fail, and it comes before the region is added, so a failure leaves no empty
        // region behind.
        if (!prepare_text_band_at_cross())
            return false;
    }
    region_record* region = add_region_at_cross(starts_text(code) ? region_type::text : region_type::equation);
    set_active_region(region);
    // The region must be the active one before its editor is told to begin.
    send_region_command(*region, command_code::begin_editing, {}, {});
    set_active_region(editing.active_region); // now with the data that its editor gave it
    // If the editor did not take the region up, nothing is being edited and the key must not be
    // sent on.
    return !in_blank_space();
}

// Without a cursor or an operand the answer is false, so a lock on one side does not stop the
// edit.
bool cursor_is_under(const expr_node* operand) {
    const expr_node* cursor = eqn_editor.cursorBoxNode;
    return cursor != nullptr && operand != nullptr && has_ancestor(cursor, operand);
}

// The rules go from the widest to the narrowest: a lock on the whole region refuses even the
// reader's own annotation, then come the locks on each side, and only then does ownership or the
// kind of equation allow the edit. Outside a book window, or without a top expression, everything
// is allowed.
bool book_allows_edit(const region_record& region, command_code code) {
    const expr_node* top = equation_top_expression(region.data.equation());
    const bool changes_nothing =
        code == typed_character(' ') || code == command_code::space || code == command_code::equation;
    if (!in_book_window() || top == nullptr || changes_nothing)
        return true;
    if (region_locked(&region))
        return refuse(message::no_edits_allowed);
    if (region_left_side_locked(&region) && cursor_is_under(left_operand(top)))
        return refuse(message::no_edits_on_left_side);
    if (region_right_side_locked(&region) && cursor_is_under(right_operand(top)))
        return refuse(message::no_edits_on_right_side);
    if (region_is_user_annotation(&region) || std::ranges::count(editable_author_kinds, plain_kind(top->kind)) != 0)
        return true;
    return refuse(message::no_edits_allowed);
}

} // namespace

// The key that starts a region is also its first input: start_region only opens the empty region,
// and the same code is then sent to it below. A plus sign typed in blank space thus creates an
// equation and is entered in it.
void route_key_to_region(command_code code, std::string_view text) {
    if (in_blank_space() && !start_region(code))
        return;
    region_record& region = *editing.active_region;
    if (!book_allows_edit(region, code)) {
        // A refused key also takes back any count raised earlier, so that it does not pass for a
        // cursor move.
        editing.cursor_moved_count = 0;
        return;
    }
    send_region_command(region, code, text, editing.insertion_offset);
    ++editing.cursor_moved_count;
}

} // namespace solvane
