// The mouse in a document window. A drag selects, moves or resizes regions, or carries an expression.

#include "shell/document_mouse.h"

#include "books/navigation.h"
#include "core/base/status_bar.h"
#include "core/base/text.h"
#include "core/commands/command_queue.h"
#include "core/documents/document.h"
#include "core/documents/view.h"
#include "core/regions/region_drag.h"
#include "core/regions/region_ids.h"
#include "core/regions/region_list.h"
#include "core/regions/selection.h"
#include "equation/edit/cursor_queries.h"
#include "equation/edit/expression_drag.h"
#include "platform/event_loop.h"
#include "platform/window.h"
#include "resources/message.h"
#include "shell/double_click.h"
#include "shell/help.h"
#include "shell/popup_window.h"
#include "shell/shell_state.h"

#include <memory>
#include <utility>

namespace solvane {
namespace {

using platform::modifiers;
using platform::point;

constexpr std::chrono::milliseconds autoscroll_interval{30};

// A line of text is about two grid steps high.
constexpr int grid_steps_per_wheel_line = 2;

// Points are in the document's units, from the corner of its window.
struct mouse_state {
    drag_hit drag_mode = drag_hit::none;
    platform::window* drag_window = nullptr; // null while no button is down
    point last_point;
    bool drag_moved = false;
    bool expression_drag = false;
    std::unique_ptr<platform::timer> autoscroll; // runs while the drag is outside the window
};

mouse_state state;

point unzoomed(point pixels) {
    return {unzoom_length(this_document, pixels.x), unzoom_length(this_document, pixels.y)};
}

bool is_inside(const platform::window& window, point pixels) {
    return platform::rect_at({}, window.client_size()).contains(pixels);
}

void post_at(command_code code, point at) {
    post_command(code, format_text("%d %d", at.x, at.y));
}

void post_at(command_code code, point at, drag_hit mode) {
    post_command(code, format_text("%d %d %d", at.x, at.y, static_cast<int>(mode)));
}

void set_drag_mode(platform::window& window, drag_hit mode) {
    using enum platform::cursor;
    constexpr platform::cursor shapes[] = {arrow, move, size_horizontal, size_vertical, size_diagonal};
    state.drag_mode = mode;
    window.set_cursor(shapes[static_cast<int>(mode)]);
}

void set_region_drag_cursor(platform::window& window, point at) {
    set_drag_mode(window, resize_hit_test(at.x, at.y));
}

// Ctrl copies the expression and Shift moves it, which is not allowed in the author's regions.
bool try_expression_drag(point at, modifiers held) {
    const auto kind = get_cursor_kind();
    if (!drag_may_place_cursor() || !point_in_cursor_box(at.x, at.y) || kind == node_kind::ovalue ||
        kind == node_kind::odisp || (!held.control && region_is_authors(rcbl_current(this_document))))
        return false;
    begin_expression_drag(!held.control);
    set_drag_start_point(at.x, at.y);
    return true;
}

void begin_mouse_drag(platform::window& window, point at, modifiers held) {
    if (shell.input_locked && state.drag_mode == drag_hit::none && !point_in_cursor_box(at.x, at.y))
        return platform::beep();

    state.expression_drag = false;
    set_expression_drag(false);
    if (state.drag_mode != drag_hit::none) {
        post_at(command_code::drag_selection, at, drag_hit::move);
    } else if (held.control || held.shift) {
        post_at(command_code::select_init, at);
        state.expression_drag = try_expression_drag(at, held);
    } else {
        post_at(command_code::mousepick, at);
        post_at(command_code::select_init, at);
    }
    state.drag_window = &window;
    state.last_point = at;
    state.drag_moved = false;
}

void continue_mouse_drag(point at, modifiers held) {
    state.last_point = at;
    state.drag_moved = true;
    if (state.expression_drag)
        state.drag_window->set_cursor(platform::cursor::drag_copy);

    if (held.control || held.shift) {
        if (dragging_answer() || get_cursor_kind() == node_kind::odisp)
            status_show_message(message::cannot_drag_answer);
        else if (state.expression_drag)
            post_at(command_code::drag, at);
    } else if (state.drag_mode == drag_hit::none) {
        post_at(command_code::select_extend, at);
    } else if (state.drag_mode == drag_hit::move) {
        post_at(command_code::drag, at);
    } else {
        post_at(command_code::stretch_region, at, state.drag_mode);
    }
}

void drop_expression(point at) {
    if (state.drag_moved && drag_moved_enough(at.x, at.y)) {
        post_at(command_code::mousepick, at);
        post_at(command_code::drag_end, at);
    }
    command_runner.drag_in_progress = false;
}

void end_mouse_drag(point at) {
    // Cleared first: a command may open a box, and the window then loses the mouse once more.
    platform::window* window = std::exchange(state.drag_window, nullptr);
    state.autoscroll.reset();
    const drag_hit mode = state.drag_mode;
    set_drag_mode(*window, drag_hit::none);

    if (std::exchange(state.expression_drag, false) && !dragging_answer())
        drop_expression(at);
    else if (mode == drag_hit::none)
        post_at(command_code::select_end, at);
    else if (mode == drag_hit::move)
        post_at(state.drag_moved ? command_code::drag_end : command_code::mousepick, at);
    else
        post_at(command_code::resize_region, at, mode);
    set_expression_drag(false);
}

void on_press(platform::window& window, point at, modifiers held) {
    if (shell.help_mode)
        return post_at(command_code::mousepick, at);
    if (state.drag_window != nullptr)
        return;

    if (eqn_cursor_set() || (!held.control && !held.shift)) {
        status_clear_message();
        set_region_drag_cursor(window, at);
        begin_mouse_drag(window, at, held);
    } else if (held.control != held.shift) {
        status_clear_message();
        post_at(held.control ? command_code::select_control_click : command_code::select_shift_click, at);
    }
}

void on_release(platform::window& window, point pixels) {
    if (state.drag_window != nullptr)
        end_mouse_drag(unzoomed(pixels));
    if (shell.help_mode)
        show_clicked_help();
    else if (is_inside(window, pixels))
        set_region_drag_cursor(window, unzoomed(pixels));
}

void on_move(platform::window& window, const platform::mouse_event& mouse) {
    const point at = unzoomed(mouse.position);
    if (state.drag_window == nullptr) {
        set_region_drag_cursor(window, at);
        if (in_book_window())
            forget_region_action_message(window_to_doc(sheet_point{at.y, at.x}));
    } else if (mouse.button == platform::mouse_button::none) {
        end_mouse_drag(at);
    } else if (is_inside(window, mouse.position)) {
        state.autoscroll.reset();
        // Some devices report a move with every click; that must not make the click a drag.
        if (at != state.last_point)
            continue_mouse_drag(at, mouse.held);
    } else if (state.autoscroll == nullptr) {
        state.autoscroll = std::make_unique<platform::timer>(autoscroll_interval, [] {
            continue_mouse_drag(unzoomed(state.drag_window->pointer_position()), platform::held_modifiers());
        });
    }
}

void post_scroll(platform::orientation direction, command_code vertical, command_code horizontal, int amount) {
    post_command(direction == platform::orientation::vertical ? vertical : horizontal, std::to_string(amount));
}

} // namespace

void handle_document_mouse(platform::window& window, int slot, const platform::mouse_event& mouse) {
    if (mouse.button == platform::mouse_button::middle)
        return;
    if (mouse.action == platform::mouse_action::press) {
        dismiss_popup_window();
        window.focus();
    }
    if (slot != current_document())
        return;

    switch (mouse.action) {
    case platform::mouse_action::press: return on_press(window, unzoomed(mouse.position), mouse.held);
    case platform::mouse_action::release: return on_release(window, mouse.position);
    case platform::mouse_action::double_click: return handle_double_click(unzoomed(mouse.position), mouse.button);
    case platform::mouse_action::move:
        if (!shell.help_mode)
            on_move(window, mouse);
        return;
    case platform::mouse_action::leave:
        if (state.drag_window == nullptr && in_book_window())
            forget_region_action_message_of_current_region();
    }
}

void abandon_mouse_drag(platform::window& window) {
    if (state.drag_window == &window)
        end_mouse_drag(state.last_point);
}

void handle_document_wheel(int slot, const platform::wheel_event& wheel) {
    if (shell.input_locked || shell.popup_shown || state.drag_window != nullptr)
        return;
    const document_scope scrolled(slot);
    post_scroll(wheel.direction, command_code::scroll_lines_v, command_code::scroll_lines_h,
                wheel.lines * grid_steps_per_wheel_line);
    post_command(command_code::scroll_end);
}

void handle_document_scroll(int slot, const platform::scroll_event& scroll) {
    using enum platform::scroll_action;
    dismiss_popup_window();
    const document_scope scrolled(slot);
    if (scroll.action == line_back || scroll.action == line_forward)
        post_scroll(scroll.direction, command_code::scroll_lines_v, command_code::scroll_lines_h,
                    scroll.action == line_back ? -1 : 1);
    else if (scroll.action == page_back || scroll.action == page_forward)
        post_scroll(scroll.direction, command_code::scroll_pages_v, command_code::scroll_pages_h,
                    scroll.action == page_back ? -1 : 1);
    else if (scroll.action == drag || scroll.action == drop)
        post_scroll(scroll.direction, command_code::scroll_thumb_v, command_code::scroll_thumb_h, scroll.position);
    if (scroll.action != drag)
        post_command(command_code::scroll_end);
}

} // namespace solvane
