// The queue through which every engine command passes. Commands run one at a time, in order; an
// empty text means "no argument".
#pragma once

#include "core/commands/command_code.h"

#include <optional>
#include <string>
#include <string_view>

namespace solvane {

struct engine_command {
    command_code code = command_code::none;
    std::string text;
};

struct command_runner_state {
    int queue_nesting = 0;         // calls of `run_command_queue` that are executing commands
    bool drag_in_progress = false; // the crosshair stays as it is around batches
};

inline command_runner_state command_runner;

// The entry for windows, dialogs, bars, books and the DDE server: queues the command and runs the
// queue. While the popup window is shown, only the few commands that it needs get through.
void post_command(command_code code, std::string_view text = {});

// As `post_command`, whether or not the popup window is shown.
void record_and_run_command(command_code code, std::string_view text = {});

// Appends a command without running the queue.
void queue_command(command_code code, std::string_view text = {});

// Makes a command the next one to run, without running the queue.
void push_command_front(command_code code, std::string_view text);
void queue_command_front(command_code code);

// For a view that has just been painted whole: a whole-view redraw waiting next need only repaint what went stale
// since.
void lighten_queued_redraw();

// Removes and returns the next command, if any.
[[nodiscard]] std::optional<engine_command> take_command();

// Runs every queued command, with the crosshair hidden and the status mode kept up to date.
void run_command_queue();

// One command: the low-memory gate, the interpreter, then the re-check of the active region.
void execute_command(command_code code, std::string_view text = {});

// Runs a command at once, outside the queue and without the gate.
void run_command_no_arg(command_code code);

// For the main loop: repairs the runner after an abandoned batch and shows the calculation mode.
void refresh_status_mode();

} // namespace solvane
