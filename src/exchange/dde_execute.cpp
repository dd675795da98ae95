// The actions of the DDE execute commands.

#include "exchange/dde_execute.h"

#include "books/book_window.h"
#include "books/edited_sections.h"
#include "core/commands/command_queue.h"
#include "core/documents/document.h"
#include "core/documents/document_windows.h"
#include "exchange/dde_command.h"
#include "platform/files.h"
#include "shell/services.h"

namespace solvane {
namespace {

bool dde_exec_open(const std::string& path) {
    const bool opened = open_book_path(path);
    activate_frame();
    return opened;
}

// A book's own files are only ever read.
bool dde_exec_save(platform::window& window) {
    if (in_book_window())
        return save_edited_section(true);
    return doc_has_file_name(this_document) &&
           save_document_as(window, current_document(), doc_full_path(this_document));
}

bool dde_exec_saveas(platform::window& window, const std::string& path) {
    if (path.empty())
        return false;
    return in_book_window() ? export_book_section(path) : save_document_as(window, current_document(), path);
}

void dde_exec_print() {
    constexpr std::string_view all_pages = "0 0 0";
    post_command(command_code::print, all_pages);
}

void dde_exec_close(platform::window& window) {
    close_document_window(window);
}

void dde_exec_manual() {
    post_command(command_code::manual);
}

void dde_exec_automatic() {
    post_command(command_code::automatic);
}

void dde_exec_calculatedoc() {
    post_command(command_code::process);
}

void dde_exec_associate(const std::string& variable, const std::string& path) {
    post_command(command_code::filename, variable + ' ' + path);
}

// Opening a book and switching the calculation mode need no document window; the rest are refused without one.
bool needs_document_window(dde_verb verb) {
    return verb != dde_verb::open && verb != dde_verb::manual && verb != dde_verb::automatic;
}

// Of the arguments that name files; the others are only compared or passed on.
bool has_possible_paths(const dde_command& command) {
    switch (command.verb) {
    case dde_verb::open:
    case dde_verb::save_as: return platform::could_be_path(command.arguments[0]);
    case dde_verb::associate: return platform::could_be_path(command.arguments[1]);
    default: return true;
    }
}

// Only opening and saving can fail once there is a window. The user who keeps a window open has still been asked to
// close it.
bool run_dde_command(const dde_command& command) {
    const std::vector<std::string>& arguments = command.arguments;
    platform::window* window = document_window(this_document);
    if (window == nullptr && needs_document_window(command.verb))
        return false;
    switch (command.verb) {
    case dde_verb::open: return dde_exec_open(arguments[0]);
    case dde_verb::save: return dde_exec_save(*window);
    case dde_verb::save_as: return dde_exec_saveas(*window, arguments[0]);
    case dde_verb::print: dde_exec_print(); break;
    case dde_verb::close: dde_exec_close(*window); break;
    case dde_verb::manual: dde_exec_manual(); break;
    case dde_verb::automatic: dde_exec_automatic(); break;
    case dde_verb::calculate_document: dde_exec_calculatedoc(); break;
    case dde_verb::associate: dde_exec_associate(arguments[0], arguments[1]); break;
    }
    return true;
}

} // namespace

bool run_dde_execute(std::string_view text) {
    const dde_command command = parse_dde_command(text);
    return command.error == dde_syntax_error::none && has_possible_paths(command) && run_dde_command(command);
}

} // namespace solvane
