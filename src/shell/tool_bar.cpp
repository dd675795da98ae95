// The tool bar: buttons for the commonest menu commands.

#include "shell/tool_bar.h"

#include "core/base/busy.h"
#include "core/base/memory.h"
#include "core/commands/undo.h"
#include "core/documents/document_windows.h"
#include "core/regions/active_region.h"
#include "eval/recalc/recalculation.h"
#include "graphics/print/printer_setup.h"
#include "platform/event_loop.h"
#include "platform/frame.h"
#include "resources/icons.h"
#include "shell/bar_items.h"
#include "shell/editing_rights.h"
#include "shell/event_guard.h"
#include "shell/frame.h"
#include "shell/menu_prompts.h"
#include "shell/popup_window.h"
#include "shell/services.h"
#include "shell/shell_state.h"

namespace solvane {
namespace {

// Null before create_tool_bar and after destroy_tool_bar. update_auto_calc_button allows for that,
// but toggle_tool_bar needs the bar to exist.
std::unique_ptr<platform::bar> tool_bar;

std::vector<platform::bar_item> tool_buttons() {
    using enum menu_id;
    return {
        bar_button(book_contents),
        bar_button(book_index),
        bar_button(previous_section),
        bar_button(next_section),
        bar_button(book_back),
        bar_button(previous_page),
        bar_button(next_page),
        bar_button(search_button),
        bar_separator(),
        bar_button(scratchpad),
        bar_button(print),
        bar_separator(),
        bar_button(undo),
        bar_button(cut),
        bar_button(copy),
        bar_button(paste),
        bar_separator(),
        bar_button(create_text_region),
        bar_separator(),
        bar_toggle(automatic_mode),
        bar_button(calculate),
        bar_separator(),
        bar_button(zoom),
        bar_button(help_contents),
    };
}

// Tells whether a click may be sent on as a command. Without an active document window only the
// Scratchpad button works, and that is settled before the memory test, so low memory does not
// block it then. Ids with no case of their own pass; the book buttons, for example, report a
// missing book themselves when the command is performed.
bool can_run_now(menu_id id) {
    if (shell.active_document_window == nullptr)
        return id == menu_id::scratchpad;
    if (memory_reserves_low())
        return false;
    switch (id) {
    case menu_id::print: return printer_available();
    case menu_id::cut:
    case menu_id::copy: return can_copy();
    case menu_id::paste: return clipboard_fits_cursor();
    case menu_id::undo: return undo_available() || can_undo();
    case menu_id::create_text_region: return in_blank_space();
    default: return true;
    }
}

void run_tool_bar_command(menu_id id) {
    // The nested view is ended and the document focused before can_run_now is asked, and this
    // happens even when the command is then refused.
    dismiss_popup_window();
    focus_active_document();
    // In help mode the command goes through even if it could not run now, since choosing it there
    // shows its help page.
    if (shell.help_mode || can_run_now(id))
        send_menu_command(id);
    else
        show_menu_prompt(id, /*enabled=*/false);
}

void handle_tool_bar_event(const platform::bar_event& event) {
    const auto id = static_cast<menu_id>(event.id);
    if (event.action == platform::bar_action::pressed) {
        // A press explains the button and the click that follows runs it. While the program is
        // busy the press beeps and the click is silently dropped, so the user hears one beep.
        is_busy() ? platform::beep() : show_menu_help(id);
    } else if (event.action == platform::bar_action::clicked) {
        if (!is_busy())
            run_tool_bar_command(id);
        // Done after every click, even a dropped one, so that the Automatic Mode button shows the
        // document's real mode and not just that it was clicked.
        update_auto_calc_button();
    }
}

} // namespace

void create_tool_bar() {
    tool_bar = main_frame()->create_bar(platform::bar_side::top, guarded(handle_tool_bar_event));
    tool_bar->set_items(tool_buttons());
    tool_bar->set_visible(true);
}

void destroy_tool_bar() {
    tool_bar.reset();
}

void toggle_tool_bar() {
    toggle_bar(*tool_bar, menu_id::hide_tool_bar);
}

void update_auto_calc_button() {
    if (tool_bar == nullptr)
        return;
    const platform::window* window = shell.active_document_window;
    // The null test comes first, so no slot is looked up without a window. A document in manual
    // mode, or help mode, leaves the button unchecked.
    tool_bar->set_checked(menu_id::automatic_mode,
                          window != nullptr && !shell.help_mode && !manual_mode_flag(find_document_slot(window)));
}

} // namespace solvane
