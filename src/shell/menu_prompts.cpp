// The line in the status bar that explains a menu item or a button.

#include "shell/menu_prompts.h"

#include "core/base/memory.h"
#include "core/base/status_bar.h"
#include "core/documents/document.h"
#include "equation/edit/clipboard.h"
#include "equation/edit/cursor_queries.h"
#include "exchange/clipboard.h"
#include "graphics/print/printer_setup.h"
#include "resources/command_texts.h"
#include "resources/message.h"
#include "shell/command_sets.h"
#include "shell/document_window.h"
#include "shell/editing_rights.h"
#include "shell/shell_state.h"
#include "text/text_editor.h"

#include <string_view>

namespace solvane {
namespace {

using enum menu_id;

// The reason for a run of ids, where it is always the same.
struct fixed_reason {
    menu_id first;
    // Included in the run, so a row for a single command names it twice.
    menu_id last;
    message reason;
};

// Consulted last, after the checks that depend on the state of the program. A row may therefore
// take for granted that a document window is active and, for the page commands, that it shows a
// book.
constexpr fixed_reason fixed_reasons[] = {
    {print, print, message::needs_default_printer},
    {print_preview, print_preview, message::needs_default_printer},
    {copy, copy, message::nothing_to_copy},
    {cut, cut, message::nothing_to_cut},
    {insert_pagebreak, set_right_margin, message::cursor_must_be_in_blank_space},
    {change_font, change_font, message::text_must_be_selected},
    {greek_variable, greek_variable, message::cursor_must_be_on_variable},
    {toggle_equation, toggle_equation, message::cursor_must_be_on_expression},
    {insert_function, insert_function, message::cursor_must_be_on_expression},
    {create_xy_plot, create_contour_plot, message::cursor_must_be_on_surface_plot},
    {insert_unit, insert_unit, message::unit_needs_placeholder},
    {search_book, search_book, message::book_window_must_be_open},
};

// From Save Edited Section to Restore Original Book.
constexpr std::string_view edited_section_reasons[] = {
    "You must edit this section first.", "You must edit this book first.", "You must have edited section.",
    "You must have original section.",   "You must have edited section.",  "You must have edited book.",
};

bool is_font_bar_command(menu_id id) {
    return is_between(id, font_tag_list, font_superscript);
}

// These are refused for the lack of a book before anything else about them is examined.
bool needs_book_window(menu_id id) {
    return id == print || id == print_preview || id == insert_pagebreak || id == set_right_margin || id == go_to_page ||
           id == search_book || is_between(id, save_edited_section, restore_original_book) ||
           is_between(id, book_contents, search_button);
}

message paste_refusal() {
    // Called for a Paste that is already refused, so what the clipboard holds is itself the
    // reason. Pictures come first: a clipboard with both a picture and text gets the message about
    // pictures.
    if (clipboard_has_bitmap() || clipboard_has_metafile())
        return message::cannot_paste_picture_here;
    if (clipboard_has_text() || clipboard_has_rtf())
        return message::cannot_paste_text_here;
    if (clipboard_has_regions())
        return message::cannot_paste_regions_here;
    if (clipboard_is_empty())
        return message::clipboard_is_empty;
    // Reached when the clipboard holds something that none of the tests above recognised.
    return cursor_on_placeholder() ? message::clipboard_must_hold_math : message::none;
}

message undo_refusal() {
    // Undo is grey although the cursor is in a region, which leaves the reason that nothing has
    // been edited there yet.
    if (equation_region_active())
        return message::equation_not_edited;
    return text_region_active() ? message::text_not_edited : message::needs_expression_being_edited;
}

message plot_tool_refusal(menu_id id) {
    // With an error in the plot neither the crosshair nor the zoom message would fit, so no reason
    // is given.
    if (edited_plot_has_error())
        return message::none;
    if (id == xy_crosshair || id == polar_crosshair)
        return message::second_crosshair_dialog;
    return id == xy_zoom || id == polar_zoom ? message::cannot_zoom_plot : message::none;
}

// What stands in the way of every command alike, if anything.
message general_refusal() {
    // The order matters: a missing active window means an iconified one only once it is known that
    // a window exists at all.
    if (!any_document_window())
        return message::must_be_in_book_or_scratchpad;
    if (memory_reserves_low())
        return message::out_of_memory;
    return shell.active_document_window == nullptr ? message::window_is_iconified : message::none;
}

message particular_refusal(menu_id id) {
    if (id == paste)
        return paste_refusal();
    if (id == undo)
        return undo_refusal();
    // Clearing the margin needs both a margin and a printer. If the printer is there, the margin
    // must be what is missing.
    if (id == clear_right_margin)
        return printer_available() ? message::no_right_margin : message::needs_default_printer;
    // Follows the rule by which the Text menu enables this command: blank space and at least
    // normal zoom. When the zoom is large enough, the cursor must be in the wrong place.
    if (id == create_text_region)
        return doc_zoom(this_document) >= normal_zoom ? message::cursor_must_be_in_blank_space
                                                      : message::cannot_edit_text_at_zoom;
    // An equation cursor calls for a number or a name; without one the cursor has to be put into a
    // region first.
    if (is_font_bar_command(id))
        return eqn_cursor_set() ? message::cursor_must_be_on_number_or_name : message::cursor_must_be_in_region;
    for (const fixed_reason& row : fixed_reasons) {
        if (is_between(id, row.first, row.last))
            return row.reason;
    }
    return message::none;
}

message refusal(menu_id id) {
    // Plot tools are settled before the checks on documents and memory, which are not applied to
    // them.
    if (is_between(id, xy_edit_format, contour_title))
        return plot_tool_refusal(id);
    if (needs_book_window(id) && !book_window_active())
        return message::must_be_in_book;
    // Has to come before the table, whose row for Cut would claim that there is nothing to cut.
    if (id == cut && cut_blocked_by_lock())
        return message::author_regions_are_copied;
    const message general = general_refusal();
    return general != message::none ? general : particular_refusal(id);
}

} // namespace

void show_menu_help(menu_id id) {
    // Folding lets related commands share one text, as in the lookup of help topics.
    const command_text* text = find_command_text(fold_command_id(id));
    // A command without a text empties the line, so that the prompt of the item before it does not
    // stay.
    status_show_text(text != nullptr ? text->prompt : "");
}

void show_menu_prompt(menu_id id, bool enabled) {
    // The Scratchpad item is grey while the scratchpad is the current document. No reason is
    // worked out for that; its description is shown instead.
    if (enabled || id == scratchpad)
        return show_menu_help(id);
    // For the commands on edited sections, `none` means that a book window is active and no
    // general obstacle was found, so the state of the edits is what stands in the way.
    const message reason = refusal(id);
    // The distance from the first id is the index, so the six ids must be consecutive and in the
    // order of the texts. The first gives 0, and Restore Original Book gives 5 and "You must have
    // edited book."
    if (reason == message::none && is_between(id, save_edited_section, restore_original_book))
        status_show_text(edited_section_reasons[offset_from(save_edited_section, id)]);
    else
        status_show_message(reason);
}

} // namespace solvane
