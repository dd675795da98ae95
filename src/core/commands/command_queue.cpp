// The command queue, and what surrounds each batch and each command.

#include "core/commands/command_queue.h"

#include "core/base/memory.h"
#include "core/base/messages.h"
#include "core/base/scoped_value.h"
#include "core/base/status_bar.h"
#include "core/commands/arguments.h"
#include "core/commands/interpreter.h"
#include "core/documents/document.h"
#include "core/documents/scrolling.h"
#include "core/regions/active_region.h"
#include "core/tree/expr_node.h"
#include "equation/edit/editor_state.h"
#include "graphics/draw/draw_marks.h"
#include "shell/services.h"

#include <algorithm>
#include <array>
#include <deque>
#include <new>
#include <utility>

namespace solvane {
namespace {

using enum command_code;

// The commands that `post_command` still lets through while a popup is shown.
constexpr std::array popup_commands{sizewin, redraw, hideshadow, copy};
// Without `activatewin` the current document would cease to be the one in the active window.
constexpr std::array low_memory_commands{activatewin, switch_view, save, memory, lab, closewin, bmcmem};

// These come in quick succession, so that showing "WAIT" for them would only flicker.
constexpr std::array brisk_commands{activatewin, newwin,      key_backspace, key_up, key_down,     key_left,
                                    key_right,   key_page_up, key_page_down, drag,   select_extend};

bool is_among(std::span<const command_code> codes, command_code code) {
    return std::ranges::find(codes, code) != codes.end();
}

// What the font bar depends on.
struct cursor_snapshot {
    region_type active_type = region_type::none;
    // Compared by address only and never followed from here, since the node may be gone by the
    // next batch. The kind beside it shows a change when a node is altered in place or its address
    // is used again.
    const expr_node* node = nullptr;
    node_kind kind = node_kind::null;

    friend bool operator==(const cursor_snapshot&, const cursor_snapshot&) = default;
};

struct queue_state {
    std::deque<engine_command> commands;
    cursor_snapshot last_cursor;
    // Set from the first report until the reserves recover, so that one shortage brings one
    // message.
    bool low_memory_reported = false;
};

// One queue for all: a run started from within a command takes from the same commands as the outer
// run.
queue_state queue;

// Two redraws next to each other become one, if they are of the same window.
bool merge_redraw(engine_command& queued, command_code code, std::string_view text) {
    if (code != redraw || queued.code != redraw)
        return false;
    const std::optional<redraw_area> a = parse_redraw_area(queued.text);
    const std::optional<redraw_area> b = parse_redraw_area(text);
    // Two redraws without a full area are the same request, so the new one is dropped and the
    // queued text stands. One with an area and one without stay separate, as do areas of different
    // windows.
    if (!a || !b || a->doc != b->doc)
        return !a && !b;
    // The smallest area that covers both: "1 0 0 10 10" and "1 5 5 30 8" become "1 0 0 30 10".
    queued.text = format_text("%d %d %d %d %d", a->doc, std::min(a->left, b->left), std::min(a->top, b->top),
                              std::max(a->right, b->right), std::max(a->bottom, b->bottom));
    return true;
}

bool passes_low_memory_gate(command_code code) {
    // Replenishing is tried only when the reserves are low, and success ends the shortage.
    if (!memory_reserves_low() || replenish_memory_reserves()) {
        queue.low_memory_reported = false;
        return true;
    }
    // The first command to meet a shortage also turns on manual mode; later ones go straight to
    // the list below.
    if (!std::exchange(queue.low_memory_reported, true)) {
        document_at().manual_mode = true;
        show_error_message(message::memory_problem);
    }
    if (is_among(low_memory_commands, code))
        return true;
    // The command has already left the queue, so refusing it here drops it for good.
    status_set_mode(status_mode::memory);
    return false;
}

// Dialogs, timers and DDE calls post commands too, and must not be unwound through the toolkit.
void execute_guarded(const engine_command& command) {
    try {
        execute_command(command.code, command.text);
    } catch (const std::bad_alloc&) {
        // Caught for each command and not round the whole loop. Only a failed allocation is
        // handled; other exceptions pass through.
        take_low_memory_exit();
    }
}

void begin_batch(command_code first) {
    if (!command_runner.drag_in_progress)
        draw_crosshair(false);
    // Only the first command of a batch is judged, so a slow one behind a brisk one does not bring
    // up "WAIT".
    if (!is_typed_character(first) && !is_among(brisk_commands, first))
        status_set_mode(status_mode::wait);
}

void refresh_bars_if_cursor_moved() {
    const expr_node* node = eqn_editor.cursorBoxNode;
    const cursor_snapshot now{editing.active_region_type, node, node != nullptr ? node->kind : node_kind::null};
    // The exchange stores the new snapshot and hands back the old one in one step, so the bar is
    // updated once for each change.
    if (std::exchange(queue.last_cursor, now) != now)
        update_font_bar();
}

void settle_status_mode(status_mode before) {
    const status_mode now = status_current_mode();
    // The memory mode stays for as long as the shortage does.
    if (now == status_mode::memory && memory_reserves_low())
        return;
    if (!document_at().manual_mode)
        status_set_mode(status_mode::automatic);
    else if (now == status_mode::wait)
        status_set_mode(before == status_mode::calculate ? before : status_mode::blank);
}

void end_batch(status_mode mode_before) {
    if (!command_runner.drag_in_progress) {
        // The caret position is brought up to date before the crosshair is drawn again. During a
        // drag neither happens, to match `begin_batch`, which then leaves the crosshair alone.
        if (in_blank_space())
            update_caret_position(this_document);
        draw_crosshair(true);
        refresh_bars_if_cursor_moved();
    }
    settle_status_mode(mode_before);
}

} // namespace

void post_command(command_code code, std::string_view text) {
    // Other commands posted under a popup are dropped, not kept for later.
    if (!is_popup_shown() || is_among(popup_commands, code))
        record_and_run_command(code, text);
}

void lighten_queued_redraw() {
    if (!queue.commands.empty() && queue.commands.front().code == redraw && queue.commands.front().text.empty())
        queue.commands.front().code = repaint_view;
}

void record_and_run_command(command_code code, std::string_view text) {
    // Within a running command this does not wait for the outer loop: the nested run at once takes
    // everything already queued, then this command.
    queue_command(code, text);
    run_command_queue();
}

void queue_command(command_code code, std::string_view text) {
    // Merging is tried with the last command only, so a redraw never moves ahead of other work.
    // The text is copied, and the caller's may go away.
    if (code != none && (queue.commands.empty() || !merge_redraw(queue.commands.back(), code, text)))
        queue.commands.push_back({code, std::string(text)});
}

void push_command_front(command_code code, std::string_view text) {
    // The last one pushed runs first, so a series has to be pushed in reverse order.
    if (queue.commands.empty() || !merge_redraw(queue.commands.front(), code, text))
        queue.commands.push_front({code, std::string(text)});
}

void queue_command_front(command_code code) {
    push_command_front(code, {});
}

std::optional<engine_command> take_command() {
    if (queue.commands.empty())
        return std::nullopt;
    // Removed before it runs, so that a command which runs the queue itself does not meet itself
    // again.
    engine_command command = std::move(queue.commands.front());
    queue.commands.pop_front();
    return command;
}

void run_command_queue() {
    if (queue.commands.empty())
        return;
    // Read before the nesting is raised below. Only the outermost run begins and ends a batch, and
    // nested ones leave the crosshair and status mode to it.
    const bool outermost = command_runner.queue_nesting == 0;
    const status_mode mode_before = status_current_mode();
    if (outermost && doc_ready(this_document))
        begin_batch(queue.commands.front().code);
    {
        const scoped_value nesting(command_runner.queue_nesting, command_runner.queue_nesting + 1);
        // The queue is looked at afresh each time, so commands added by a running command belong
        // to the same batch.
        while (const std::optional<engine_command> command = take_command())
            execute_guarded(*command);
    }
    // The document is asked about again, since the commands may have closed or switched it.
    if (outermost && current_document() == no_document)
        status_set_mode(status_mode::blank);
    else if (outermost && doc_ready(this_document))
        end_batch(mode_before);
}

void execute_command(command_code code, std::string_view text) {
    if (!passes_low_memory_gate(code))
        return;
    if (code != none)
        run_command(code, text);
    // A redraw must not change which region is active. The document is tested after the command,
    // which may have closed it.
    if (doc_ready(this_document) && code != redraw && !in_blank_space())
        activate_region_at_cursor();
}

void run_command_no_arg(command_code code) {
    // Straight to the interpreter: no queue, no memory gate and no activating of the region at the
    // cursor.
    run_command(code);
}

void refresh_status_mode() {
    // With the nesting at zero, the next `run_command_queue` counts as the outermost and handles
    // the crosshair and status mode again.
    command_runner.queue_nesting = 0;
    if (memory_reserves_low())
        status_set_mode(status_mode::memory);
    else
        status_set_mode(document_at().manual_mode ? status_mode::calculate : status_mode::automatic);
}

} // namespace solvane
