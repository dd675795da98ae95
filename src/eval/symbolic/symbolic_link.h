// The link to the outside symbolic processor, Voder. None comes with the program: every command gets the same reply.

#pragma once

#include <string_view>

namespace solvane {

[[nodiscard]] bool symbolic_kernel_installed();

// Prepares the processor's start; true when it is running.
bool init_symbolic_kernel_record();

// Each sends a command and makes its reply the current one. False when that is an error, which has been shown.
// The second hatches the equation being edited meanwhile.
bool send_symbolic_command_line(std::string_view text);
bool send_symbolic_menu_command(std::string_view text);

// Shows a processor's error text as the program's own message.
void report_kernel_error(std::string_view text);

// ORIGIN as the equation being edited sees it.
[[nodiscard]] int symbolic_origin();

} // namespace solvane
