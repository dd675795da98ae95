// The first receiver of every command. Those that concern the whole program are performed here; the rest go to the
// active document window.

#include "books/book_list.h"
#include "books/book_search.h"
#include "books/book_window.h"
#include "core/base/messages.h"
#include "core/base/paths.h"
#include "core/base/status_bar.h"
#include "core/documents/document.h"
#include "core/documents/document_windows.h"
#include "core/regions/region_list.h"
#include "dialogs/file_dialogs.h"
#include "platform/frame.h"
#include "shell/command_sets.h"
#include "shell/document_window.h"
#include "shell/font_bar.h"
#include "shell/frame.h"
#include "shell/help.h"
#include "shell/palette.h"
#include "shell/popup_window.h"
#include "shell/services.h"
#include "shell/shell_state.h"
#include "shell/splash.h"
#include "shell/symbolic_commands.h"
#include "shell/tool_bar.h"
#include "shell/window_commands.h"

#include <algorithm>

namespace solvane {
namespace {

constexpr std::string_view getting_started_book = "handbook/start.hbk";

// Says so when there is none.
bool require_free_slot() {
    if (!free_doc_slot_exists())
        show_error_message(message::cannot_open_another_window);
    return free_doc_slot_exists();
}

void open_scratchpad() {
    // There is one scratchpad at a time: an open one is brought forward, and a new one is made
    // only when none is found.
    const int companion = find_doc_of_kind_2();
    platform::window* open = companion != no_document ? document_window(companion) : nullptr;
    // The order of the conditions matters: a window is created only when a slot is free, and the
    // kind is set only when creation succeeded. The kind goes to current_document(), so the new
    // document must have become the current one.
    if (open != nullptr)
        activate_document_window(*open);
    else if (require_free_slot() && create_document_window({}) != nullptr)
        set_doc_kind(current_document(), document_kind::companion);
}

void open_file() {
    // A free slot is demanded only when the active document is missing or has contents; an empty
    // one lets the command go ahead with all slots taken.
    const bool active_is_empty = shell.active_document_window != nullptr && rcbl_is_empty(this_document);
    if (!active_is_empty && !require_free_slot())
        return;
    if (const auto path = run_open_file_dialog(file_kind::worksheet, message::open_caption, after_choice::enter_folder))
        open_book_path(*path);
    if (get_book_window() == no_document)
        status_show_message(message::needs_open_book);
}

void open_chosen_book() {
    // Asked before the dialog, so that nobody picks a book only to learn that there is no window
    // for it.
    if (!require_free_slot())
        return;
    if (const auto path = run_open_book_dialog())
        open_book_file(*path);
}

void open_book_from_list() {
    if (const auto path = run_pick_book_dialog(offset_from(menu_id::first_book, menu_id::last_listed_book)))
        open_book_file(*path);
}

void open_getting_started_book() {
    if (!require_free_slot())
        return;
    // Looked up from the program's directory; when it is not found, the user gets a message
    // instead of a window.
    if (const auto path = platform::find_file(getting_started_book, get_program_dir()))
        open_book_file(*path);
    else
        show_error_message(message::getting_started_book_missing);
}

void close_active_window() {
    // Does nothing when the frame has no active document.
    if (platform::window* window = main_frame()->active_document())
        close_document_window(*window);
}

void activate_listed_window(int slot) {
    // The bound is tested before the slot is looked up, so an id past the last slot is ignored, as
    // is a slot whose window has gone.
    if (platform::window* window = slot < window_slot_count ? document_window(slot) : nullptr)
        activate_document_window(*window);
}

// `perform` takes no arguments, which lets functions and lambdas without captures share the table.
// The argument of send_menu_command therefore reaches only the commands of the document window.
struct frame_command {
    menu_id id;
    void (*perform)();
};

// Searched from the top by id. A command listed here is never passed on to the document window,
// and two ids may name the same function, as the scratchpad's do.
constexpr frame_command frame_commands[] = {
    {menu_id::scratchpad, open_scratchpad},
    {menu_id::scratchpad_alias, open_scratchpad},
    {menu_id::open, open_file},
    {menu_id::close, close_active_window},
    {menu_id::exit, close_main_frame},
    {menu_id::open_book, open_chosen_book},
    {menu_id::more_books, open_book_from_list},
    {menu_id::getting_started, open_getting_started_book},
    {menu_id::book_controls, show_book_buttons},
    {menu_id::search_book, open_book_search_dialog},
    {menu_id::load_symbolic_processor, load_symbolic_processor},
    {menu_id::cascade, [] { main_frame()->arrange_documents(platform::arrangement::cascade); }},
    {menu_id::tile, [] { main_frame()->arrange_documents(platform::arrangement::tile); }},
    {menu_id::arrange_icons, [] { main_frame()->arrange_documents(platform::arrangement::icons); }},
    {menu_id::hide_palette, toggle_palette},
    {menu_id::hide_tool_bar, toggle_tool_bar},
    {menu_id::hide_font_bar, toggle_font_bar},
    {menu_id::help_contents, [] { show_help_file(help_file::main); }},
    {menu_id::help_keyboard, [] { show_help_file(help_file::keyboard); }},
    {menu_id::using_help, [] { show_help_file(help_file::using_help); }},
    {menu_id::quick_reference, [] { show_help_file(help_file::quick_reference); }},
    {menu_id::what_is_solvane, [] { show_help_file(help_file::about); }},
    {menu_id::context_help, show_context_help},
    {menu_id::tutorial, [] { show_error_message(message::cannot_open_tutorial); }},
    {menu_id::about, show_about_box},
};

} // namespace

// The way in for menus, accelerators and the font bar's explanations. A command passes the lock,
// help mode and the table in turn, and what no stage claims goes to the active document.
void send_menu_command(menu_id id, int argument) {
    if (is_frame_closed() || shell.input_locked)
        return;
    // Cleared before the command runs, so that a message shown by the command itself stays
    // visible.
    status_clear_message();
    // In help mode a command is explained, not performed. Those that control help mode pass
    // through, and the ignored ones do nothing at all.
    if (shell.help_mode && !is_help_mode_command(id)) {
        if (!is_help_ignored_command(id))
            show_command_help(id);
        return;
    }

    // A command is meant for the document, not for the note that floats above it.
    dismiss_popup_window();
    // The table is tried first, then the two ranges of ids, whose offset is the data: the id two
    // past first_window activates slot 2. Whatever remains belongs to the document and is dropped
    // when no window is active.
    const auto* own = std::ranges::find(frame_commands, id, &frame_command::id);
    if (own != std::end(frame_commands))
        own->perform();
    else if (is_between(id, menu_id::first_book, menu_id::last_listed_book))
        open_book_file(book_menu_path(offset_from(menu_id::first_book, id)));
    else if (is_between(id, menu_id::first_window, menu_id::last_window))
        activate_listed_window(offset_from(menu_id::first_window, id));
    else if (shell.active_document_window != nullptr)
        run_window_command(id, argument);
}

} // namespace solvane
