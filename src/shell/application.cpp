// The life of the program: start-up, the main loop and shutdown.

#include "shell/application.h"

#include "books/book_contents.h"
#include "books/book_window.h"
#include "books/navigation.h"
#include "core/base/busy.h"
#include "core/base/memory.h"
#include "core/base/messages.h"
#include "core/base/number_text.h"
#include "core/base/paths.h"
#include "core/commands/command_queue.h"
#include "core/commands/engine.h"
#include "core/documents/document.h"
#include "core/documents/document_windows.h"
#include "core/documents/region_images.h"
#include "core/documents/repaint.h"
#include "exchange/dde_server.h"
#include "exchange/exchange.h"
#include "graphics/draw/colors.h"
#include "graphics/fonts/installed_fonts.h"
#include "graphics/print/date_time.h"
#include "graphics/print/printer_setup.h"
#include "platform/application.h"
#include "platform/desktop.h"
#include "platform/event_loop.h"
#include "platform/profile.h"
#include "platform/window.h"
#include "shell/command_line.h"
#include "shell/document_window.h"
#include "shell/font_bar.h"
#include "shell/frame.h"
#include "shell/palette.h"
#include "shell/popup_window.h"
#include "shell/services.h"
#include "shell/shell_state.h"
#include "shell/splash.h"
#include "shell/tool_bar.h"
#include "text/spell_dialog.h"

#include <cstdlib>
#include <utility>

namespace solvane {
namespace {

// Brings the program up, runs its event loop and takes it down again, on the normal path and when
// memory runs out. Start-up reads the command line and first offers the files to a running copy;
// only if that fails does it reset the shared shell state, create the frame, bars and engine, and
// open the files itself. A change of the desktop settings is merely noted in a flag by a callback,
// and the idle handler acts on it later. Shutdown stops the idle handler and the watch before it
// destroys the bars, the engine and, last, the frame.
constexpr std::string_view private_ini_name = "slvn.ini";
constexpr const char* library_variable = "VOROZEDA";
constexpr std::string_view backup_extension = ".bak";

struct desktop_state {
    std::unique_ptr<platform::desktop_watch> watch;
    bool settings_changed = false; // and not yet read again
};

desktop_state desktop;

void set_library_environment() {
    const std::string directory = platform::profile(get_ini_path()).text("Libraries", "Libraries");
    if (!directory.empty())
        platform::set_environment_variable(library_variable, directory);
}

bool hand_over(const command_line& line) {
    std::vector<std::string> books;
    if (!line.book.empty()) {
        const std::string section_folder = platform::with_extension(line.book, "");
        // A section is a worksheet in a folder named after the book: with /w/tools.hbk and
        // 1_2.swd, the path handed over is /w/tools/1_2.swd.
        books.push_back(line.section.empty() ? line.book : join_path(section_folder, line.section));
    }
    return hand_over_to_running_copy(books, line.worksheets);
}

void show_complaints(const command_line& line) {
    for (const std::string& complaint : line.complaints)
        show_error(complaint);
}

void open_named_files(const command_line& line) {
    if (!line.book.empty() && open_book_file(line.book) && !line.section.empty())
        go_to_topic(line.section);
    for (const std::string& path : line.worksheets) {
        // The check comes before each window, so the first worksheet without a free slot ends the
        // loop, and one message stands for all that remain.
        if (!free_doc_slot_exists())
            return show_error_message(message::cannot_open_another_window);
        document_window_options options;
        options.path = path;
        change_directory(platform::directory_of(path));
        create_document_window(options);
    }
}

void serve_spell_dialog() {
    // The last command is looked at only when the dialog is idle, so that it is not closed or
    // started again in the middle of its work.
    if (!spell_dialog_open() || !spell_dialog_idle())
        return;
    if (spell_dialog_last_command() == spell_command::close)
        destroy_spell_dialog();
    else if (spell_dialog_last_command() == spell_command::start)
        send_menu_command(menu_id::check_spelling);
}

void read_changed_settings() {
    read_intl_separators();
    setup_printer();
    load_installed_fonts();
    reset_intl_time_formats();
    for (int slot = 0; slot < window_slot_count; ++slot) {
        if (platform::window* window = document_window(slot)) {
            // The call that discards the images takes no slot, so the scope makes this document
            // the current one for the rest of the block.
            const document_scope shown(slot);
            discard_all_region_images();
            window->invalidate();
        }
    }
}

// The flag is cleared before the settings are read, so several changes between two idle calls cost
// one reading, and one that arrives during it brings another.
bool on_idle() {
    // Not sooner: a dialog or a calculation may be using the printer and the fonts.
    if (std::exchange(desktop.settings_changed, false))
        read_changed_settings();
    serve_spell_dialog();
    // Only a command that was abandoned half way leaves the queue nested while the program is idle.
    if (command_runner.queue_nesting != 0) {
        refresh_status_mode();
        if (memory_reserves_low())
            take_low_memory_exit();
    }
    return false;
}

void init_instance() {
    if (platform::has_display())
        show_splash_window();
    // The fonts are still being found, on a second thread. What needs none of them comes first: the registration,
    // the frame and its bars; the engine waits for them, for its list of faces, and so does the frame's status bar.
    init_ole_server();
    create_main_frame();
    create_palette();
    create_tool_bar();
    create_font_bar();
    read_intl_separators();
    init_engine();
    get_frame_window()->set_visible(true);
    close_splash_window();
    create_popup_window();
    // Idle work starts only now, when the windows, the bars and the engine that it touches exist.
    platform::set_idle_handler(on_idle);
    // A busy program refuses the end of the session at once; otherwise the query about the open
    // documents decides.
    desktop.watch =
        platform::watch_desktop({.settings_changed = [] { desktop.settings_changed = true; },
                                 .may_end_session = [] { return !is_busy() && query_close_all_documents(); }});
}

// Gives the line that tells the user how it went.
std::string save_backup_of_current_document() {
    platform::window* window = document_window(this_document);
    if (window == nullptr || doc_unchanged(this_document) || !doc_has_file_name(this_document))
        return message_text(message::save_your_work);

    const std::string name = doc_file_name(this_document);
    // The name is cut at its first dot, so beam.swd is saved as beam.bak; a name without a dot is
    // kept whole.
    const std::string backup = name.substr(0, name.find('.')).append(backup_extension);
    if (!save_document_as(*window, current_document(), join_path(doc_directory(this_document), backup)))
        return "Could not save " + name + " as " + backup;
    return format_message(message::saving_as, name.c_str(), backup.c_str());
}

} // namespace

start_result start_application(std::span<const std::string> arguments) {
    const command_line line = read_command_line(arguments);
    // Must come before the rest: after a hand-over nothing has been set up that would need
    // shutting down.
    if (hand_over(line)) {
        show_complaints(line);
        return start_result::handed_over;
    }

    // The reset comes first, since it would wipe the configuration stored next.
    shell = {};
    shell.configuration = line.configuration;
    set_low_memory_handler(low_memory_shutdown);
    set_library_environment();
    load_colors();
    read_book_directory_setting();
    init_instance();
    show_complaints(line);
    open_named_files(line);
    return start_result::running;
}

int run_application() {
    return is_application_running() ? platform::run_event_loop() : EXIT_SUCCESS;
}

bool is_application_running() {
    return !is_frame_closed();
}

void shut_down_application() {
    if (main_frame() == nullptr)
        return;
    // Set before the frame closes, so that the documents are closed without questions.
    shell.closing_all_documents = true;
    close_main_frame();
    platform::set_idle_handler({});
    desktop = {};
    force_cursor(std::nullopt);
    close_splash_window();
    destroy_font_bar();
    destroy_tool_bar();
    destroy_palette();
    stop_dde_server();
    shutdown_engine();
    destroy_main_frame();
}

void low_memory_shutdown() {
    // Saving and showing the message may themselves run short of memory and lead back here; the
    // flag turns such a second call away.
    if (std::exchange(shell.shutdown_in_progress, true))
        return;
    // Frees memory first, for the saving and the message below.
    release_all_region_caches();
    shell.closing_all_documents = true;
    // The argument is evaluated before the call, so the backup has already been tried when the
    // message appears.
    show_error(message_text(message::cannot_continue) + save_backup_of_current_document());

    // The caller is in the middle of a command, which still uses its document.
    platform::post_task(close_main_frame);
}

std::string get_ini_path() {
    const std::string directory = platform::system_profile().text("Solvane", "Private-Ini-File");
    return join_path(directory.empty() ? platform::settings_directory() : directory, private_ini_name);
}

} // namespace solvane
