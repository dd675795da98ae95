// The floating window that shows the nested regions of a region.

#include "shell/popup_window.h"

#include "core/base/box.h"
#include "core/base/status_bar.h"
#include "core/commands/command_queue.h"
#include "core/documents/document.h"
#include "core/documents/document_windows.h"
#include "core/documents/view.h"
#include "graphics/draw/colors.h"
#include "platform/application.h"
#include "platform/frame.h"
#include "shell/document_window.h"
#include "shell/event_guard.h"
#include "shell/frame.h"
#include "shell/services.h"
#include "shell/shell_state.h"

#include <algorithm>
#include <utility>

namespace solvane {
namespace {

constexpr int popup_slot = scratch_document_index();
constexpr std::string_view scratch_flag = "1";
constexpr int least_screen_fraction = 5;

// The bounds are those of the client area; the desktop adds a caption of about this height above it.
constexpr int caption_allowance = 56;

// Creating and destroying the popup both reset this whole record, so a remembered position never
// outlives its window. owner_slot is the argument that dismiss_popup_window sends.
struct popup_state {
    std::unique_ptr<platform::window> window;
    std::optional<platform::rect> popup_saved_rect;
    int owner_slot = no_document;
};

popup_state state;

// Dismissing only posts a command; the window goes away and the accelerators come back in
// hide_popup_window.
void return_to_document() {
    dismiss_popup_window();
    activate_frame();
}

// The frame's accelerators are off, but not its keys for the document windows.
void handle_popup_key(const platform::key_event& key) {
    if (key.code == platform::key::escape) {
        return_to_document();
    } else if (key.held.control && key.code == platform::key::f4) {
        return_to_document();
        send_menu_command(menu_id::close);
    } else if (key.held.control && key.code == platform::key::f6) {
        return_to_document();
        activate_document_window(*main_frame()->documents().back());
    }
}

void handle_popup_event(platform::window& window, const platform::event& what) {
    if (const auto* resize = std::get_if<platform::resize_event>(&what)) {
        post_window_size(popup_slot, resize->size);
    } else if (const auto* paint = std::get_if<platform::paint_event>(&what)) {
        // Sizes are passed on even while the popup is hidden, but paint events are dropped until
        // show_popup_window has set the flag.
        if (shell.popup_shown)
            post_window_paint(window, popup_slot, paint->area);
    } else if (std::holds_alternative<platform::command_event>(what)) {
        // The popup's menu holds Copy and nothing else, so the command's id is not examined.
        post_command(command_code::copy, "1");
    } else if (const auto* key = std::get_if<platform::key_event>(&what)) {
        handle_popup_key(*key);
    } else if (std::holds_alternative<platform::close_event>(what)) {
        return_to_document();
    }
}

// On the side of the region that has more of the screen.
int place_beside(int start, int end, int length, int screen) {
    // On a screen of 1000, a region from 600 to 700 has its middle at 650, so a popup of 300
    // starts at 300 and ends where the region begins. A region from 100 to 200 puts it at 200.
    const int place = (start + end) / 2 > screen / 2 ? start - length : end;
    // The clamp needs length to be no more than screen, which place_popup ensures by capping the
    // size.
    return std::clamp(place, 0, screen - length);
}

platform::rect region_on_screen(int slot, const box& region) {
    const platform::window* window = document_window(slot);
    if (window == nullptr)
        return {};
    const auto top_left = window->to_screen({zoom_length(slot, region.left), zoom_length(slot, region.top)});
    const auto bottom_right = window->to_screen({zoom_length(slot, region.right), zoom_length(slot, region.bottom)});
    // The bottom is lowered so that a popup placed under the region has room for its caption
    // between the region and its client area.
    return {top_left.x, top_left.y, bottom_right.x, bottom_right.y + caption_allowance};
}

} // namespace

platform::rect place_popup(const platform::rect& region, platform::extent wanted, platform::extent screen,
                           const std::optional<platform::rect>& previous) {
    // With a screen of 1000 by 800 and 100 by 900 wanted, the width is 200, a fifth of the screen,
    // plus one grid step, and the height is cut to 800.
    const platform::extent size{
        std::min(std::max(wanted.width, screen.width / least_screen_fraction) + grid_step_x, screen.width),
        std::min(std::max(wanted.height, screen.height / least_screen_fraction) + 2 * grid_step_y, screen.height)};
    if (previous) {
        // Only the old corner is reused; the size is the one just worked out for the new contents.
        const platform::rect again = platform::rect_at({previous->left, previous->top}, size);
        if (platform::intersected(again, region).empty())
            return again;
    }
    return platform::rect_at({place_beside(region.left, region.right, size.width, screen.width),
                              place_beside(region.top, region.bottom, size.height, screen.height)},
                             size);
}

void create_popup_window() {
    platform::window_options options;
    options.menu = {{menu_id::copy, "&Copy", {}}};
    state = {};
    state.window = main_frame()->create_popup_window(options, guarded(handle_popup_event));

    // The current document is noted before newwin is posted, so that it can be selected again once
    // the popup has its own.
    const int previous = current_document();
    post_command(command_code::newwin, scratch_flag);
    set_document_window(state.window.get());
    select_document(previous);
    status_set_mode(status_mode::blank);
}

void destroy_popup_window() {
    if (state.window == nullptr)
        return;
    // The dismissal needs owner_slot and forgetting needs the window pointer, so both come before
    // the record is cleared, which destroys the window.
    dismiss_popup_window();
    post_command(command_code::closewin, scratch_flag);
    forget_document_window(state.window.get());
    state = {};
}

void dismiss_popup_window() {
    // The flag is not cleared here but in hide_popup_window.
    if (shell.popup_shown)
        post_command(command_code::hideshadow, std::to_string(state.owner_slot));
}

bool is_popup_shown() {
    return shell.popup_shown;
}

void show_popup_window(int slot, const box& region, int width, int height, std::string_view caption) {
    if (state.window == nullptr)
        return;
    state.owner_slot = slot;
    state.window->set_title(caption);
    state.window->set_background(platform::color::from_packed(get_user_color(user_color_slot::background)));
    state.window->set_bounds(
        place_popup(region_on_screen(slot, region), {width, height}, platform::screen_size(), state.popup_saved_rect));
    // Set before invalidate, because a paint event that finds the flag false draws nothing.
    shell.popup_shown = true;
    enable_frame_accelerators(false);
    state.window->focus();
    state.window->invalidate();
}

void hide_popup_window() {
    // A second call stops here, so it cannot overwrite the saved position or switch the
    // accelerators again.
    if (!std::exchange(shell.popup_shown, false))
        return;
    state.popup_saved_rect = state.window->bounds();
    state.window->set_visible(false);
    enable_frame_accelerators(true);
}

} // namespace solvane
