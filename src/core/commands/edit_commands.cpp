// The table of the commands that edit: clipboard, selection, layout, inserting and searching.

#include "core/base/messages.h"
#include "core/base/status_bar.h"
#include "core/commands/arguments.h"
#include "core/commands/command_table.h"
#include "core/commands/editing_commands.h"
#include "core/commands/interpreter.h"
#include "core/commands/undo.h"
#include "core/documents/document.h"
#include "core/documents/repaint.h"
#include "core/documents/scrolling.h"
#include "core/files/transfer_files.h"
#include "core/regions/active_region.h"
#include "core/regions/marked_regions.h"
#include "core/regions/region_moves.h"
#include "core/regions/selection.h"
#include "equation/edit/find.h"
#include "equation/edit/insert_function.h"
#include "eval/units/insert_unit.h"
#include "shell/services.h"

namespace solvane {
namespace {

// Afterwards the crosshair stands where the first of the removed regions stood.
template <class Removal>
void remove_selection(Removal remove) {
    // Null when an editor holds the selection, as the region itself then remains, or when nothing
    // is active or marked. In both cases the view is not scrolled.
    const region_record* first = editor_holds_selection()           ? nullptr
                                 : editing.active_region != nullptr ? editing.active_region
                                                                    : editing.marked_first;
    // The position is copied before `remove` runs, because the region may no longer exist
    // afterwards.
    const std::optional<sheet_point> place =
        first != nullptr ? std::optional(snap_to_grid(get_region_origin(first))) : std::nullopt;
    remove();
    // If the crosshair is still in a region after the removal, it is left where it is.
    if (place && in_blank_space())
        scroll_box_into_view(box_at(*place));
}

void cut() {
    // Shown only when whole regions are about to be cut; a cut inside an editor does not touch the
    // author's regions as such.
    if (!editor_holds_selection() && selection_has_author_region())
        status_show_message(message::author_regions_are_copied);
    remove_selection([] { cut_to_clipboard(false, true); });
}

void copy(std::string_view text) {
    const bool everything = integer_argument(text) != 0;
    if (everything) {
        // Editing ends first; otherwise `copy_to_clipboard` would hand the work to the editor
        // instead of copying the marked regions.
        end_region_editing();
        mark_all_regions();
    }
    copy_to_clipboard(false);
    if (everything)
        unmark_regions();
}

bool prepare_paste() {
    // Tested before the undo buffer is dropped, so a refused paste leaves the pending undo intact.
    if (cursor_beyond_document_extent()) {
        status_show_message(message::cannot_paste_expression);
        return false;
    }
    // With no deleted regions pending, `paste_from_clipboard` goes on to the clipboard instead of
    // restoring them.
    discard_undo_buffer();
    return true;
}

void paste() {
    if (prepare_paste())
        paste_from_clipboard(true);
}

void paste_special(std::string_view text) {
    if (prepare_paste())
        paste_by_format_name(text);
}

void copy_inside_region(std::string_view text) {
    // Goes to the region's own editor as a key would; in blank space there is none, and the
    // command does nothing.
    if (!in_blank_space())
        route_key_to_region(command_code::incopy, text);
}

void select_all() {
    end_region_editing();
    mark_all_regions();
    set_drag_mode_rubber_band();
}

void reset() {
    remove_paste_file();
    select_all();
}

template <int Direction>
void shift_lines(std::string_view text) {
    // An empty text means one line. For `deleteline` with "3" the product is -3 grid steps, so
    // space is taken away at the row instead of inserted; a negative argument swaps the two
    // commands.
    insert_space_at_row(Direction * integer_argument(text, 1) * grid_step_y, line_editing_row());
    ++editing.cursor_moved_count;
}

void break_pages() {
    push_equations_off_page_breaks();
    refresh_document_view();
    mark_document_changed();
}

void separate() {
    separate_overlapping_regions(this_document);
    mark_document_changed();
    // Separating can move regions further down, so the extent that the scroll bars reflect may
    // have changed.
    update_scroll_bars(this_document);
    ++editing.cursor_moved_count;
}

// "class unit": the unit's number is enough.
void insert_unit(std::string_view text) {
    // For "2 7" the two integers are 2 and 7, and 7 is passed on.
    insert_unit_into_equation(integer_arguments<2>(text)[1]);
}

void search(std::string_view text) {
    // The missing second value marks a plain search. An empty string there would be a replacement
    // by nothing.
    findit(text, std::nullopt, false);
    ++editing.cursor_moved_count;
}

template <bool All>
void replace(std::string_view text) {
    text_scanner fields(text);
    // Read in a statement of its own, because the order in which function arguments are evaluated
    // is not fixed and the two words could otherwise change places.
    const std::string_view wanted = fields.word();
    findit(wanted, fields.word(), All);
    ++editing.cursor_moved_count;
}

// Each handler receives the command's text. Actions without parameters are wrapped by
// `without_text`, and lambdas adapt those that need a fixed or converted argument.
constexpr auto commands = std::to_array<command_entry>({
    {command_code::undo, without_text<undo_last_edit>},
    {command_code::clear_regions, [](std::string_view) { remove_selection(delete_selected_regions); }},
    {command_code::cut, without_text<cut>},
    {command_code::copy, copy},
    {command_code::paste, without_text<paste>},
    {command_code::pastespecial, paste_special},
    {command_code::incopy, copy_inside_region},

    {command_code::select_all, without_text<select_all>},
    {command_code::reset, without_text<reset>},
    {command_code::markreg, without_text<toggle_region_mark>},

    {command_code::align_horz, [](std::string_view) { align_selected_regions(alignment::common_row); }},
    {command_code::align_vert, [](std::string_view) { align_selected_regions(alignment::common_column); }},
    {command_code::insertline, shift_lines<1>},
    {command_code::deleteline, shift_lines<-1>},
    {command_code::breakpages, without_text<break_pages>},
    {command_code::separate, without_text<separate>},

    {command_code::insertfun, [](std::string_view text) { insert_function_at_cursor(integer_argument(text)); }},
    {command_code::insertunit, insert_unit},
    {command_code::search, search},
    {command_code::replace, replace<false>},
    {command_code::replace_all, replace<true>},
});

} // namespace

std::span<const command_entry> edit_commands() {
    // The table has static storage, so the span stays valid for the whole run.
    return commands;
}

} // namespace solvane
