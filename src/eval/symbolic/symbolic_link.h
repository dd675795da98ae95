// What the shell and the reader of replies ask of the link to the outside symbolic processor, Voder.

#pragma once

#include <string_view>

namespace solvane {

[[nodiscard]] bool symbolic_kernel_installed();

// Prepares the processor's start-up record; true when the processor is running.
bool init_symbolic_kernel_record();

// Shows a processor's error text as the program's own message.
void report_kernel_error(std::string_view text);

// ORIGIN as the equation being edited sees it.
[[nodiscard]] int symbolic_origin();

} // namespace solvane
