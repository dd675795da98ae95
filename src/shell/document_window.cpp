// The life of document windows, and their events other than the keyboard's and the mouse's.

#include "shell/document_window.h"

#include "books/book_window.h"
#include "books/edited_sections.h"
#include "core/base/busy.h"
#include "core/base/paths.h"
#include "core/base/status_bar.h"
#include "core/base/text.h"
#include "core/commands/command_queue.h"
#include "core/commands/document_commands.h"
#include "core/documents/document.h"
#include "core/documents/document_windows.h"
#include "core/documents/view.h"
#include "core/files/settings.h"
#include "core/files/worksheet_file.h"
#include "core/regions/region_list.h"
#include "equation/edit/cursor_queries.h"
#include "exchange/exchange.h"
#include "graphics/draw/colors.h"
#include "graphics/draw/draw_state.h"
#include "platform/event_loop.h"
#include "platform/frame.h"
#include "resources/message.h"
#include "shell/document_mouse.h"
#include "shell/event_guard.h"
#include "shell/frame.h"
#include "shell/keyboard.h"
#include "shell/popup_window.h"
#include "shell/services.h"
#include "shell/shell_state.h"

#include <algorithm>
#include <array>

namespace solvane {
namespace {

constexpr std::string_view scratchpad_title = "Solvane Scratchpad";
constexpr platform::extent worksheet_size{4 * units_per_inch_x, 4 * units_per_inch_y};

// By document slot.
std::array<std::unique_ptr<platform::window>, window_slot_count> windows;

bool is_minimized(const platform::window& window) {
    return window.state() == platform::window_state::minimized;
}

bool is_book(int slot) {
    return doc_kind(slot) == document_kind::book;
}

// A worksheet's window is no larger than the area that it can scroll over.
platform::extent sheet_size(int slot) {
    const sheet_extent extent = scrollable_extent(slot);
    return {extent.right, extent.bottom};
}

// What a worksheet does in place of being maximised.
void enlarge_in_corner(platform::window& window, int slot) {
    window.set_state(platform::window_state::normal);
    window.set_maximum_client_size(sheet_size(slot));
    window.set_bounds(platform::rect_at({}, main_frame()->work_area_size()));
}

void follow_active_window() {
    platform::window* window = main_frame()->active_document();
    const int slot = window != nullptr ? find_document_slot(window) : no_document;
    shell.active_document_window = slot != no_document && !is_minimized(*window) ? window : nullptr;
    if (slot != no_document && !shell.closing_all_documents)
        post_command(command_code::activatewin, std::to_string(slot));
    update_auto_calc_button();
    update_font_bar();
}

// Runs the action from the event loop, if the slot still has that window by then.
void later(int slot, void (*action)(platform::window&, int)) {
    platform::post_task([slot, action, window = windows[slot].get()] {
        if (window != nullptr && windows[slot].get() == window)
            action(*window, slot);
    });
}

void on_event(platform::window& window, int slot, const platform::resize_event& resize) {
    const bool minimized = resize.state == platform::window_state::minimized;
    if (!minimized)
        post_window_size(slot, resize.size);
    if (main_frame()->active_document() == &window && minimized == (shell.active_document_window == &window))
        follow_active_window();
    if (resize.state == platform::window_state::maximized && !is_book(slot))
        later(slot, enlarge_in_corner);
}

void on_event(platform::window& window, int slot, const platform::paint_event& paint) {
    if (!is_minimized(window))
        post_window_paint(window, slot, paint.area);
}

void on_event(platform::window&, int, const platform::focus_event& focus) {
    if (focus.gained)
        dismiss_popup_window();
}

void on_event(platform::window& window, int, const platform::activate_event& activation) {
    if (activation.active) {
        dismiss_popup_window();
        follow_active_window();
    } else {
        abandon_mouse_drag(window);
    }
}

void on_event(platform::window& window, int, const platform::close_event&) {
    if (!shell.input_locked && !is_busy())
        close_document_window(window);
}

void on_event(platform::window&, int, const platform::key_event& key) {
    handle_document_key(key);
}

void on_event(platform::window&, int, const platform::character_event& typed) {
    handle_document_character(typed.character);
}

void on_event(platform::window& window, int slot, const platform::mouse_event& mouse) {
    handle_document_mouse(window, slot, mouse);
}

void on_event(platform::window&, int slot, const platform::wheel_event& wheel) {
    handle_document_wheel(slot, wheel);
}

void on_event(platform::window&, int slot, const platform::scroll_event& scroll) {
    handle_document_scroll(slot, scroll);
}

template <class Other>
void on_event(platform::window&, int, const Other&) {}

void handle_document_event(platform::window& window, const platform::event& what) {
    const int slot = find_document_slot(&window);
    if (slot != no_document)
        std::visit([&](const auto& event) { on_event(window, slot, event); }, what);
}

// A hidden window with a fresh document, which becomes current.
platform::window* create_hidden_window(std::string_view caption, document_kind kind) {
    const int free_slots = count_free_doc_slots();
    if (is_frame_closed() || free_slots == 0)
        return nullptr;
    dismiss_popup_window();
    post_command(command_code::newwin);
    if (count_free_doc_slots() == free_slots)
        return nullptr;

    const int slot = current_document();
    platform::window_options options;
    options.title = caption;
    options.background = platform::color::from_packed(get_user_color(user_color_slot::background));
    options.scroll_bars = kind == document_kind::book;
    if (kind == document_kind::book)
        set_doc_kind(slot, kind);
    else
        options.size = worksheet_size;

    windows[slot] = main_frame()->create_document_window(options, guarded(handle_document_event));
    windows[slot]->set_composition_test([] { return !equation_region_active(); });
    set_document_window(windows[slot].get());
    new_ole_document(slot);
    return windows[slot].get();
}

void destroy_document_window(platform::window& window) {
    const int slot = find_document_slot(&window);
    const bool was_book = is_book(slot);
    dismiss_popup_window();
    abandon_mouse_drag(window);
    select_document(slot);
    post_command(command_code::closewin);
    revoke_client_document(slot);
    forget_document_window(&window);
    if (shell.active_document_window == &window)
        shell.active_document_window = nullptr;
    windows[slot].reset();

    if (was_book)
        close_book_window();
    follow_active_window();
    if (!any_document_window())
        replace_graphics_menu(graphics_menu::standard);
    if (get_book_window() == no_document)
        status_show_message(message::needs_book_or_scratchpad_open);
}

// An untitled document takes the library's default settings, not those of whatever folder is current.
void apply_default_settings(bool untitled) {
    const std::string directory = platform::get_current_directory();
    if (untitled)
        change_directory(get_program_dir());
    read_config_file(untitled);
    change_directory(directory);
}

bool open_document_in_window(platform::window& window, int slot, std::string_view path) {
    status_clear_message();
    register_client_document(slot, path);
    set_window_title_from_path(window, path);
    post_command(command_code::load, path);
    if (worksheet_reading.read_failed && rcbl_is_empty(slot))
        return false;
    update_links_if_asked(slot);
    return true;
}

} // namespace

bool any_document_window() {
    return std::ranges::any_of(windows, [](const auto& window) { return window != nullptr; });
}

platform::window* create_document_window(const document_window_options& options) {
    status_clear_message();
    const bool untitled = options.path.empty();
    const std::string path = untitled ? "" : platform::full_path_of_file(options.path);
    platform::window* window =
        create_hidden_window(options.title.empty() ? scratchpad_title : options.title, document_kind::worksheet);
    if (window == nullptr)
        return nullptr;

    const int slot = current_document();
    activate_document_window(*window);
    window->set_maximum_client_size(sheet_size(slot));
    set_doc_ready(slot);
    reset_drawing_target();
    apply_default_settings(untitled);

    const std::string& configuration = options.configuration.empty() ? shell.configuration : options.configuration;
    if (!configuration.empty())
        post_command(command_code::execute, configuration);
    if (!untitled && !open_document_in_window(*window, slot, path)) {
        destroy_document_window(*window);
        return nullptr;
    }
    if (options.maximize || sheet_size(slot) != worksheet_size)
        enlarge_in_corner(*window, slot);
    update_auto_calc_button();
    return window;
}

platform::window* create_book_window(std::string_view caption) {
    platform::window* window = create_hidden_window(caption, document_kind::book);
    if (window != nullptr) {
        window->set_state(platform::window_state::maximized);
        activate_document_window(*window);
    }
    return window;
}

void activate_document_window(platform::window& window) {
    if (is_minimized(window))
        window.set_state(platform::window_state::normal);
    window.focus();
    if (shell.active_document_window != &window || current_document() != find_document_slot(&window))
        follow_active_window();
}

bool confirm_close_document(platform::window& window) {
    const int slot = find_document_slot(&window);
    if (!shell.shutdown_in_progress && !disconnect_dde_conversations(slot))
        return false;
    if (!is_book(slot))
        return true;
    const document_scope book(slot);
    return !annotate_book_enabled() || !book_edits_pending() || save_book_edits_on_close(ask_save_annotations());
}

bool close_document_window(platform::window& window) {
    if (!shell.closing_all_documents && !confirm_close_document(window))
        return false;
    destroy_document_window(window);
    return true;
}

bool query_close_all_documents() {
    return std::ranges::all_of(windows, [](const auto& window) { return !window || confirm_close_document(*window); });
}

void close_all_documents() {
    shell.closing_all_documents = true;
    for (const auto& window : windows) {
        if (window != nullptr)
            destroy_document_window(*window);
    }
}

bool save_document_as(platform::window& window, int slot, std::string_view path) {
    const std::string full_path = platform::full_path_of_file(path);
    record_and_run_command(command_code::save, format_text("%d %s", slot, full_path.c_str()));
    if (!last_save_succeeded())
        return false;
    set_window_title_from_path(window, full_path);
    rename_client_document(slot, full_path);
    notify_document_saved(slot);
    return true;
}

void set_window_title_from_path(platform::window& window, std::string_view path) {
    window.set_title(platform::file_name_of(path));
}

void set_document_window_title(int slot, std::string_view title) {
    if (platform::window* window = document_window(slot))
        window->set_title(title);
}

void post_window_size(int slot, platform::extent size) {
    if (size.width > 0 && size.height > 0)
        post_command(command_code::sizewin,
                     format_text("%d %d %d", slot, unzoom_length(slot, size.height), unzoom_length(slot, size.width)));
}

void post_window_paint(platform::window& window, int slot, const platform::rect& area) {
    if (shell.closing_all_documents || area.empty() || draw_state.previewing)
        return;
    if (is_busy()) {
        // Painting calculates, which must not start in the middle of another calculation.
        paint_after_busy(window, area);
        return;
    }
    post_command(command_code::redraw,
                 format_text("%d %d %d %d %d", slot, unzoom_length(slot, area.left), unzoom_length(slot, area.top),
                             unzoom_length(slot, area.right), unzoom_length(slot, area.bottom)));
}

platform::window* get_active_document_window() {
    return shell.active_document_window;
}

void focus_active_document() {
    if (shell.active_document_window != nullptr)
        shell.active_document_window->focus();
}

bool is_book_window_minimized() {
    const int slot = find_doc_of_kind_1();
    return slot != no_document && windows[slot] != nullptr && is_minimized(*windows[slot]);
}

} // namespace solvane
