// The commands that read, write or print a document, or run other commands.

#include "core/base/busy.h"
#include "core/base/messages.h"
#include "core/base/status_bar.h"
#include "core/commands/arguments.h"
#include "core/commands/command_table.h"
#include "core/commands/document_commands.h"
#include "core/commands/text_command.h"
#include "core/documents/document.h"
#include "core/documents/region_images.h"
#include "core/documents/repaint.h"
#include "core/documents/scrolling.h"
#include "core/files/settings.h"
#include "core/regions/active_region.h"
#include "dialogs/font_tag_dialogs.h"
#include "graphics/print/page_layout.h"
#include "graphics/print/print_engine.h"
#include "plots/plot_tools.h"
#include "text/text_region.h"

namespace solvane {
namespace {

// Each handler here does its work on a document or script first and brings the view up to date
// afterwards, while the table at the end ties it to its code. The interpreter finds that table
// through file_commands and passes on the command's text, which the handler takes apart itself.
// With no current document run_command lets through only text_command of these, so the others can
// count on one when they start. Load, save, append and run_command_line finish by raising
// cursor_moved_count.
void load(std::string_view path) {
    const busy_section busy;
    restore_graphics_menu();
    load_document_command(this_document, path);
    ++editing.cursor_moved_count;
}

// "slot path": the path is all that follows the first blank.
void save(std::string_view text) {
    const busy_section busy;
    const std::size_t blank = text.find(' ');
    // With "2 my sheet" the path is "my sheet", blanks and all; a text without a blank gives an
    // empty path.
    save_document_command(integer_argument(text), blank != std::string_view::npos ? text.substr(blank + 1) : "");
    ++editing.cursor_moved_count;
}

void append(std::string_view path) {
    const busy_section busy;
    // A failed append returns before the document is marked as changed or laid out again.
    if (!append_file_command(this_document, path))
        return;
    recalculate_if_automatic();
    mark_document_changed();
    rewrap_all_text_regions();
    update_scroll_bars(this_document);
    ++editing.cursor_moved_count;
}

void execute(std::string_view path) {
    execute_configuration_file(path);
    // The file's own commands may leave no current document, and all that follows needs one.
    if (current_document() == no_document)
        return;
    discard_all_region_images();
    refresh_document_view();
    refresh_font_tag_dialog();
    mark_document_changed();
}

void print(std::string_view text) {
    if (!in_book_window())
        return;
    const auto [from, to, selected_only] = integer_arguments<3>(text);
    // Printing is not one of the commands that clear the selection, so the marked regions are
    // still marked here for selected_only.
    const print_job_result result =
        print_document(current_document(), from, to, page_get_print_to_right_margin(this_document), selected_only != 0);
    if (result == print_job_result::nothing_printed)
        return;
    discard_all_region_images();
    refresh_document_view();
    if (result != print_job_result::done)
        status_show_message(result == print_job_result::cancelled ? message::printing_aborted : message::printer_error);
}

void run_command_line(std::string_view line) {
    run_text_command(line, false);
    ++editing.cursor_moved_count;
}

constexpr auto commands = std::to_array<command_entry>({
    {command_code::load, load},
    {command_code::save, save},
    {command_code::append, append},
    {command_code::print, print},
    {command_code::configsave, [](std::string_view path) { save_configuration_file(this_document, path); }},
    {command_code::execute, execute},
    {command_code::text_command, run_command_line},
});

} // namespace

std::span<const command_entry> file_commands() {
    return commands;
}

} // namespace solvane
