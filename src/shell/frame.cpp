// The main window: its creation, its events and its closing.

#include "shell/frame.h"

#include "books/book_window.h"
#include "core/base/busy.h"
#include "core/base/messages.h"
#include "core/documents/document.h"
#include "core/documents/grid.h"
#include "dialogs/modeless.h"
#include "platform/application.h"
#include "platform/event_loop.h"
#include "platform/frame.h"
#include "platform/help.h"
#include "resources/accelerators.h"
#include "resources/icons.h"
#include "shell/command_sets.h"
#include "shell/document_window.h"
#include "shell/event_guard.h"
#include "shell/frame_menu.h"
#include "shell/menu_state.h"
#include "shell/popup_window.h"
#include "shell/services.h"
#include "shell/shell_state.h"
#include "text/spell_dialog.h"

#include <algorithm>

namespace solvane {
namespace {

// Added to the id of an accelerator, which unlike a menu item has not been checked against the menu's state.
constexpr int accelerator_mark = 10'000;

// Six and a half inches of the page, and beside them the palette and a scroll bar.
constexpr int first_width = 13 * units_per_inch_x / 2 + 56;
// What the frame's caption and a row of the desktop's icons take of the screen's height.
constexpr int desktop_margin = 72;
// What the caption alone takes: a screen too short for the palette still shows the status bar.
constexpr int caption_height = 32;
// The height wanted for the palette. first_bounds gives it up when the screen has less than this
// and a caption to offer.
constexpr int height_for_palette = 580;

// `closed` is set while the frame object still exists: close_main_frame only hides the window, and
// destroy_main_frame releases it later.
struct frame_state {
    std::unique_ptr<platform::frame> frame;
    bool closed = false;
};

frame_state state;

void on_command(const platform::command_event& command) {
    // Command 250 arrives as 250 from a menu and as 10'250 from an accelerator; both end up as
    // 250.
    const bool is_accelerator = command.id >= accelerator_mark;
    const auto id = static_cast<menu_id>(is_accelerator ? command.id - accelerator_mark : command.id);
    // The lock is tested before the busy state, so locked input is discarded and never queued.
    if (shell.input_locked)
        return;
    if (is_busy()) {
        // The command is queued as it came, accelerator mark included, so nothing about its origin
        // is lost while it waits.
        queue_deferred_message(state.frame->as_window(), command);
        if (!is_busy_passthrough_command(id))
            defer_keyboard();
        return;
    }
    // A menu item that could be picked was enabled, but a key works without its menu ever opening,
    // hence the extra question.
    if (!is_accelerator || accelerator_allowed(id))
        send_menu_command(id);
}

void open_dropped_files(std::span<const std::string> paths) {
    const auto free_slots = static_cast<std::size_t>(count_free_doc_slots());
    // With seven files and three free slots, the message is shown and the first three are opened.
    // The test also keeps the count for `first` within the span.
    if (paths.size() > free_slots) {
        show_error_message(message::too_many_files_dropped);
        paths = paths.first(free_slots);
    }
    for (const std::string& path : paths)
        open_book_path(path);
}

void handle_frame_event(platform::window&, const platform::event& what) {
    // Commands come before the lock and busy test because on_command makes its own: it queues
    // while busy, whereas a drop or a close request is simply ignored.
    if (const auto* command = std::get_if<platform::command_event>(&what))
        on_command(*command);
    else if (shell.input_locked || is_busy())
        return;
    else if (const auto* drop = std::get_if<platform::drop_event>(&what))
        open_dropped_files(drop->paths);
    else if (std::holds_alternative<platform::close_event>(what))
        close_main_frame();
}

platform::rect first_bounds() {
    const platform::extent screen = platform::screen_size();
    // A screen 768 high gives max(696, 580) = 696. One of 600 gives max(528, 568) = 568, and one
    // of 480 gives max(408, 448) = 448, so a short screen gives up the desktop margin but not the
    // caption.
    const int height =
        std::max(screen.height - desktop_margin, std::min(height_for_palette, screen.height - caption_height));
    return platform::rect_at({}, {std::min(first_width, screen.width), height});
}

} // namespace

void create_main_frame() {
    // Stored before the rest, because enable_frame_accelerators works on `state.frame`. The new
    // state also clears `closed`.
    state = {.frame = platform::create_frame(guarded(handle_frame_event))};
    state.frame->set_icon(program_icon());
    state.frame->as_window().set_title(message_text(message::edition_title));
    state.frame->as_window().set_bounds(first_bounds());
    create_frame_menus(state.frame->menus());
    enable_frame_accelerators(true);
}

void destroy_main_frame() {
    state.frame.reset();
}

platform::frame* main_frame() {
    return state.frame.get();
}

// Needs an existing frame. Disabling installs an empty table, and each id is raised by the mark
// that on_command takes off again.
void enable_frame_accelerators(bool enabled) {
    std::vector<platform::accelerator> table;
    if (enabled) {
        for (const accelerator_entry& entry : frame_accelerators())
            table.push_back({entry.key, entry.held, accelerator_mark + static_cast<int>(entry.id)});
    }
    state.frame->set_accelerators(std::move(table));
}

void close_main_frame() {
    // A second request, also one made while the documents are being closed, ends here.
    if (state.frame == nullptr || state.closed)
        return;
    dismiss_popup_window();
    // The question is skipped when all documents are being closed already. A refusal leaves the
    // frame open and usable.
    if (!shell.closing_all_documents && !query_close_all_documents())
        return;

    // Set before anything is taken down, so that send_menu_command and activate_frame turn away
    // calls made in the meantime.
    state.closed = true;
    state.frame->as_window().set_visible(false);
    close_modeless_dialogs();
    close_all_documents();
    destroy_popup_window();
    destroy_spell_dialog();
    platform::close_help();
    platform::quit_event_loop();
}

bool is_frame_closed() {
    return state.frame == nullptr || state.closed;
}

// Still returns the hidden window after closing, until the frame is destroyed. Use is_frame_closed
// to learn whether it is in use.
platform::window* get_frame_window() {
    return state.frame ? &state.frame->as_window() : nullptr;
}

void activate_frame() {
    if (is_frame_closed())
        return;
    // A minimized frame is restored before it gets the focus, which then passes on to the
    // document.
    if (is_frame_iconic())
        get_frame_window()->set_state(platform::window_state::normal);
    get_frame_window()->focus();
    focus_active_document();
}

bool is_frame_iconic() {
    return state.frame && get_frame_window()->state() == platform::window_state::minimized;
}

void set_input_locked(bool locked) {
    // Recorded even without a frame, since send_menu_command looks at this flag and not at the
    // window.
    shell.input_locked = locked;
    if (state.frame)
        state.frame->set_input_locked(locked);
}

} // namespace solvane
