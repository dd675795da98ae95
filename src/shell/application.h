// The life of the program: start-up, the main loop and shutdown, apart so that a test can drive the real thing.
#pragma once

#include <span>
#include <string>

namespace solvane {

enum class start_result {
    running,     // the frame is shown: run the loop, then call shut_down_application
    handed_over, // another copy is running and was given the files; nothing was created
};

// Brings the program up and opens what the command line names (`arguments` is without the program's own name).
// The platform layer must be started already.
[[nodiscard]] start_result start_application(std::span<const std::string> arguments);

// Runs the event loop until the frame closes; gives the exit status.
[[nodiscard]] int run_application();

// True from start-up until the frame has closed.
[[nodiscard]] bool is_application_running();

// Closes whatever is still open, without questions, and releases the engine and the windows.
void shut_down_application();

// The way out when memory is exhausted: saves a changed document under ".bak", says so and closes the frame.
void low_memory_shutdown();

} // namespace solvane
