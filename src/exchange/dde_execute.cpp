// The actions of the DDE execute commands.

#include "exchange/dde_execute.h"

#include "books/book_window.h"
#include "books/edited_sections.h"
#include "core/commands/command_queue.h"
#include "core/documents/document.h"
#include "core/documents/document_windows.h"
#include "exchange/dde_command.h"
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

bool post(command_code code, std::string_view text = {}) {
    post_command(code, text);
    return true;
}

bool run_document_command(platform::window& window, const dde_command& command) {
    constexpr std::string_view all_pages = "0 0 0";
    const std::vector<std::string>& arguments = command.arguments;
    switch (command.verb) {
    case dde_verb::print: return post(command_code::print, all_pages);
    case dde_verb::save: return dde_exec_save(window);
    case dde_verb::save_as: return dde_exec_saveas(window, arguments[0]);
    case dde_verb::close: return close_document_window(window);
    case dde_verb::manual: return post(command_code::manual);
    case dde_verb::automatic: return post(command_code::automatic);
    case dde_verb::calculate_document: return post(command_code::process);
    case dde_verb::associate: return post(command_code::filename, arguments[0] + ' ' + arguments[1]);
    default: return false;
    }
}

} // namespace

bool run_dde_execute(std::string_view text) {
    const dde_command command = parse_dde_command(text);
    if (command.error != dde_syntax_error::none)
        return false;
    if (command.verb == dde_verb::open)
        return dde_exec_open(command.arguments[0]);
    if (platform::window* window = document_window(this_document))
        return run_document_command(*window, command);
    // With no document there is nothing to do, which is a failure only where a file was to be written.
    return command.verb != dde_verb::save && command.verb != dde_verb::save_as;
}

} // namespace solvane
