// The commands that the active document window performs. Most stand for one engine command; some choose theirs by the
// state of the document, and those that ask the user first are in dialog_commands.cpp.

#include "shell/window_commands.h"

#include "books/book_search.h"
#include "books/book_window.h"
#include "books/edited_sections.h"
#include "books/navigation.h"
#include "core/base/messages.h"
#include "core/base/status_bar.h"
#include "core/commands/command_queue.h"
#include "core/documents/document.h"
#include "core/documents/document_windows.h"
#include "core/regions/active_region.h"
#include "core/regions/region_ids.h"
#include "core/tree/expr_node.h"
#include "equation/edit/cursor_queries.h"
#include "equation/edit/editor_state.h"
#include "equation/results/inline_result.h"
#include "eval/recalc/recalculation.h"
#include "eval/symbolic/rule_settings.h"
#include "shell/dialog_commands.h"
#include "shell/document_window.h"
#include "shell/editing_rights.h"
#include "shell/services.h"
#include "shell/symbolic_commands.h"
#include "text/spell_dialog.h"

#include <algorithm>

namespace solvane {
namespace {

// A menu id that always posts the same engine command with the same argument. Entries that give no
// text post an empty one.
struct plain_command {
    menu_id id;
    command_code code;
    std::string_view text{};
};

// run_window_command takes the first entry with a matching id and looks here before
// chosen_commands, so an id may stand only once across both tables; a later duplicate would never
// be reached. Entries made with typed_character post what typing that character would, so the menu
// item and the key share one path. Where one code serves several ids, the text tells them apart:
// set_right_margin sends "1" and clear_right_margin sends "0".
constexpr plain_command plain_commands[] = {
    {menu_id::select_all, command_code::select_all},
    {menu_id::copy, command_code::copy},
    {menu_id::cut, command_code::cut},
    {menu_id::paste, command_code::paste},
    {menu_id::undo, command_code::undo},
    {menu_id::clear, command_code::clear_regions},
    {menu_id::separate_regions, command_code::separate},
    {menu_id::insert_line, command_code::insertline},
    {menu_id::delete_line, command_code::deleteline},
    {menu_id::insert_pagebreak, command_code::pagebreak},
    {menu_id::set_right_margin, command_code::rightmargin, "1"},
    {menu_id::clear_right_margin, command_code::rightmargin, "0"},
    {menu_id::set_left_margin, command_code::margin, "1"},
    {menu_id::clear_left_margin, command_code::margin, "0"},
    {menu_id::align_horizontally, command_code::align_horz},
    {menu_id::align_vertically, command_code::align_vert},
    {menu_id::toggle_region_frames, command_code::toggle_region_frames},
    {menu_id::refresh, command_code::redraw},

    {menu_id::create_text_region, typed_character('"')},
    {menu_id::create_text_band, command_code::textband},
    {menu_id::text_mark, command_code::textmark},
    {menu_id::text_center, command_code::center},
    {menu_id::text_justify, command_code::justify},
    {menu_id::baseline_normal, command_code::apply_baseline_offset, "0"},
    {menu_id::baseline_subscript, command_code::apply_baseline_offset, "1"},
    {menu_id::baseline_superscript, command_code::apply_baseline_offset, "-1"},
    {menu_id::greek_variable, command_code::apply_greek_font},

    {menu_id::calculate, command_code::calculate},
    {menu_id::calculate_document, command_code::process},
    {menu_id::toggle_equation, command_code::equation},
    {menu_id::create_xy_plot, typed_character('@')},
    {menu_id::create_polar_plot, command_code::insert_polar_plot},
    {menu_id::create_surface_plot, command_code::insert_surface_plot},
    {menu_id::create_contour_plot, command_code::insert_contour_plot},
    {menu_id::create_picture, command_code::insert_sketch},
    {menu_id::insert_infinity, command_code::insert_infinity},
    {menu_id::insert_pi, command_code::insert_pi},
    {menu_id::insert_indefinite_integral, command_code::insert_indefinite_integral},
    {menu_id::split_equation, command_code::eqn_split},

    {menu_id::save_edited_section, command_code::savesection},
    {menu_id::save_all_edits, command_code::saveall},
    {menu_id::view_original_section, command_code::vieworig},
    {menu_id::view_edited_section, command_code::viewedit},
    {menu_id::restore_original_section, command_code::restoreorig},
    {menu_id::restore_original_book, command_code::restoreedit},

    {menu_id::screen_left, command_code::screenleft},
    {menu_id::screen_right, command_code::screenright},
    {menu_id::backward, command_code::backward},
    {menu_id::forward, command_code::forward},
    {menu_id::skip_line, command_code::skipline},
    {menu_id::skip_paragraph, command_code::skipparagraph},
    {menu_id::skip_sentence, command_code::skipsentence},
    {menu_id::skip_word, command_code::skipword},
    {menu_id::key_backspace, command_code::key_backspace},
    {menu_id::key_delete, command_code::key_delete},
    {menu_id::key_insert, command_code::toggle_insert_side},
    {menu_id::key_tab, command_code::key_tab},
    {menu_id::key_back_tab, command_code::key_back_tab},
    {menu_id::key_enter, command_code::key_enter},
    {menu_id::key_space, command_code::space},

    // The flags are Shift, Ctrl and, but for the page keys, Alt.
    {menu_id::key_page_up, command_code::key_page_up, "0 0"},
    {menu_id::shift_page_up, command_code::key_page_up, "1 0"},
    {menu_id::control_page_up, command_code::key_page_up, "0 1"},
    {menu_id::key_page_down, command_code::key_page_down, "0 0"},
    {menu_id::shift_page_down, command_code::key_page_down, "1 0"},
    {menu_id::control_page_down, command_code::key_page_down, "0 1"},
    {menu_id::key_left, command_code::key_left, "0 0 0"},
    {menu_id::shift_left, command_code::key_left, "1 0 0"},
    {menu_id::control_left, command_code::key_left, "0 1 0"},
    {menu_id::control_shift_left, command_code::key_left, "1 1 0"},
    {menu_id::alt_left, command_code::key_left, "0 0 1"},
    {menu_id::key_right, command_code::key_right, "0 0 0"},
    {menu_id::shift_right, command_code::key_right, "1 0 0"},
    {menu_id::control_right, command_code::key_right, "0 1 0"},
    {menu_id::control_shift_right, command_code::key_right, "1 1 0"},
    {menu_id::alt_right, command_code::key_right, "0 0 1"},
    {menu_id::key_up, command_code::key_up, "0 0 0"},
    {menu_id::shift_up, command_code::key_up, "1 0 0"},
    {menu_id::control_up, command_code::key_up, "0 1 0"},
    {menu_id::control_shift_up, command_code::key_up, "1 1 0"},
    {menu_id::alt_up, command_code::key_up, "0 0 1"},
    {menu_id::key_down, command_code::key_down, "0 0 0"},
    {menu_id::shift_down, command_code::key_down, "1 0 0"},
    {menu_id::control_down, command_code::key_down, "0 1 0"},
    {menu_id::control_shift_down, command_code::key_down, "1 1 0"},
    {menu_id::alt_down, command_code::key_down, "0 0 1"},
    {menu_id::key_home, command_code::key_home, "0 0 0"},
    {menu_id::shift_home, command_code::key_home, "1 0 0"},
    {menu_id::control_home, command_code::key_home, "0 1 0"},
    {menu_id::control_shift_home, command_code::key_home, "1 1 0"},
    {menu_id::alt_home, command_code::key_home, "0 0 1"},
    {menu_id::key_end, command_code::key_end, "0 0 0"},
    {menu_id::shift_end, command_code::key_end, "1 0 0"},
    {menu_id::control_end, command_code::key_end, "0 1 0"},
    {menu_id::control_shift_end, command_code::key_end, "1 1 0"},
    {menu_id::alt_end, command_code::key_end, "0 0 1"},
};

// Posts a command whose argument is the opposite of a switch's present state.
void post_toggle(command_code code, bool is_on) {
    post_command(code, is_on ? "0" : "1");
}

void toggle_automatic_mode() {
    // The flag is read before anything is posted, and its value names the mode being switched to:
    // a document now in manual mode gives true, so the automatic command is posted and the ovelin
    // setting follows with true. The button is brought up to date last because it reads the mode
    // again.
    const bool automatic = manual_mode_flag();
    post_command(automatic ? command_code::automatic : command_code::manual);
    ovelin_follow_calculation_mode(automatic);
    update_auto_calc_button();
}

void reset_document() {
    // Needs an active document window, since the pointer is dereferenced without a test. If the
    // user refuses, nothing is posted and the document stays as it is.
    if (confirm_close_document(*get_active_document_window()))
        post_command(command_code::reset);
}

void request_of_book(book_request request) {
    // With no book open the user gets a message and no window changes.
    if (get_book_window() == no_document)
        return status_show_message(message::needs_open_book);
    // The book window is brought to the front before the request is posted, so these buttons also
    // work from another document. The request travels as its number in the text, the same form
    // that run_window_command uses for menu_id::book_request.
    activate_document_window(*document_window(get_book_window()));
    post_command(command_code::handbook, std::to_string(static_cast<int>(request)));
}

void search_from_button() {
    // Unlike the requests above, searching does not bring the book forward: the book window must
    // already be the active one, and having it open elsewhere is not enough.
    if (book_window_active())
        open_book_search_dialog();
    else
        status_show_message(message::must_be_in_book);
}

void follow_action() {
    // Outside the book a command is still posted, but it is book_noop.
    post_command(book_window_active() ? command_code::follow_region_action : command_code::book_noop);
}

void show_full_result() {
    const bool on_answer = get_cursor_region_kind() == node_kind::compute;
    // The top expression is fetched only when the cursor is in a compute region. The same message
    // serves two cases: the cursor is elsewhere, or the region has no result that can be written
    // as text.
    if (const auto text = on_answer ? format_result_text(cursor_top_expression()) : std::nullopt)
        status_show_text(*text);
    else
        status_show_message(message::cursor_must_be_on_answer);
}

void show_region_label() {
    // Without an active region the status bar keeps whatever it was showing.
    if (editing.active_region != nullptr)
        status_show_text(region_label_text(editing.active_region));
}

void shift_space() {
    // In an equation this posts the Right key with its first flag, Shift, set, so it acts like
    // Shift+Right and not as a space. Anywhere else Shift makes no difference and a plain space is
    // posted.
    if (equation_region_active())
        post_command(command_code::key_right, "1 0");
    else
        post_command(command_code::space);
}

void shift_enter() {
    // An equation gets the same command as Enter without Shift; only outside equations does
    // Shift+Enter have a command of its own.
    post_command(equation_region_active() ? command_code::key_enter : command_code::key_shift_enter);
}

// Serves ids that are known but have no action here. Listing them in chosen_commands gives the
// user a report and keeps them from falling through to the dialog and symbolic commands.
void report_unimplemented_command() {
    report_internal_error("Solvane -- Unimplemented command");
}

// perform is a plain function pointer, so a lambda in the table may not capture anything. Whatever
// it depends on is read when the command runs, not when the table is built.
struct chosen_command {
    menu_id id;
    void (*perform)();
};

// Commands whose code or argument depends on the state of the document, or that do more than post
// one command. An id belongs here and not in plain_commands as soon as it needs a test; if it
// stood in both, the entry there would win and this one would never run.
constexpr chosen_command chosen_commands[] = {
    {menu_id::reset, reset_document},
    {menu_id::view_regions, [] { post_toggle(command_code::view, doc_show_regions(this_document)); }},
    {menu_id::automatic_mode, toggle_automatic_mode},
    {menu_id::check_spelling, [] { check_spelling_command(); }},
    {menu_id::show_full_result, show_full_result},
    {menu_id::region_label, show_region_label},
    {menu_id::shift_space, shift_space},
    {menu_id::shift_enter, shift_enter},

    {menu_id::annotate_book,
     [] { post_command(annotate_book_enabled() ? command_code::dont_annot : command_code::annot); }},
    {menu_id::highlight_edits, [] { post_toggle(command_code::book_choice, highlight_book_edits()); }},
    {menu_id::book_contents, [] { request_of_book(book_request::contents); }},
    {menu_id::book_index, [] { request_of_book(book_request::index); }},
    {menu_id::previous_section, [] { request_of_book(book_request::previous); }},
    {menu_id::next_section, [] { request_of_book(book_request::next); }},
    {menu_id::book_back, [] { request_of_book(book_request::back); }},
    {menu_id::previous_page, [] { request_of_book(book_request::page_up); }},
    {menu_id::next_page, [] { request_of_book(book_request::page_down); }},
    {menu_id::search_button, search_from_button},
    {menu_id::follow_action, follow_action},

    {menu_id::printer_setup, report_unimplemented_command},
    {menu_id::symbolic_help, report_unimplemented_command},
    {menu_id::symbolic_options, report_unimplemented_command},
};

} // namespace

// Tries each handler in turn and stops at the first that knows the id: the two tables, the book
// request, the dialog commands and last the symbolic ones, which ignore an id they do not know. An
// id that nobody serves therefore does nothing. argument counts only for menu_id::book_request.
void run_window_command(menu_id id, int argument) {
    // Both searches compare the id member of each entry and give the end of the table when there
    // is no match, so each result must be tested against its own table's end before it is used.
    const auto* plain = std::ranges::find(plain_commands, id, &plain_command::id);
    const auto* chosen = std::ranges::find(chosen_commands, id, &chosen_command::id);
    if (plain != std::end(plain_commands))
        post_command(plain->code, plain->text);
    else if (chosen != std::end(chosen_commands))
        chosen->perform();
    else if (id == menu_id::book_request)
        post_command(command_code::handbook, std::to_string(argument));
    else if (!run_dialog_command(id))
        run_symbolic_command(id);
}

} // namespace solvane
