// Opening help pages, and help mode.

#include "shell/help.h"

#include "core/base/busy.h"
#include "core/base/status_bar.h"
#include "platform/cursor.h"
#include "platform/help.h"
#include "resources/message.h"
#include "shell/help_contexts.h"
#include "shell/help_pages.h"
#include "shell/services.h"
#include "shell/shell_state.h"

namespace solvane {
namespace {

// In the order of `help_file`.
constexpr std::string_view file_pages[] = {main_help_page, "engkey", "swquick", "aboutswd", "usinghelp"};

// All help goes through here, so a page that cannot be shown always ends in the same status
// message.
void show_page(std::string_view page) {
    if (!platform::show_help({"Solvane Help", std::string(main_help_page), read_help_page}, std::string(page)))
        status_show_message(message::no_help_available);
}

// False when there is no topic.
bool show_cursor_topic() {
    // Without a document window there is no cursor to ask about, which counts as having no topic.
    const help_context context = shell.active_document_window != nullptr ? help_context_for_cursor() : no_help_context;
    if (context != no_help_context)
        show_page(std::to_string(context));
    return context != no_help_context;
}

void set_help_mode(bool on) {
    // Set before the updates below, because update_font_bar reads it: switched on, it puts the
    // buttons up and leaves the lists alone; switched off, it reads the selection again.
    shell.help_mode = on;
    force_cursor(on ? std::optional(platform::cursor::help) : std::nullopt);
    update_auto_calc_button();
    update_font_bar();
    status_show_message(on ? message::help_mode_hint : message::none);
}

} // namespace

void show_help_file(help_file file) {
    // The value of `file` is the index, so a new help file needs its page at the matching place in
    // file_pages.
    show_page(file_pages[static_cast<int>(file)]);
}

void show_context_help() {
    if (!show_cursor_topic())
        show_help_file(help_file::main);
}

void show_clicked_help() {
    // The result is ignored on purpose: a click where there is no topic shows nothing, whereas
    // show_context_help falls back to the main page.
    show_cursor_topic();
}

void show_command_help(menu_id id) {
    const help_context context = help_context_for_command(id);
    if (context == no_help_context)
        status_show_message(message::no_help_available);
    else
        show_page(std::to_string(context));
}

void enter_help_mode() {
    set_help_mode(true);
}

void leave_help_mode() {
    set_help_mode(false);
}

} // namespace solvane
