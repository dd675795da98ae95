// The dialogs of the symbolic commands.

#pragma once

#include <optional>
#include <string>

namespace solvane {

enum class symbolic_control {
    inserting_lines = 1402,
    keeping_lines = 1403,
    horizontally = 1404,
    comments = 1405,
    series_order = 2601,
    evalf_digits = 2604,
    command = 3001,
    execute = 3003,
    reply = 3004,
};

// The modeless dialog in which a command line is sent to the processor.
void open_symbolic_dialog();

void open_derivation_format_dialog();

// The processor's command that sets the value chosen; nothing when the dialog is cancelled.
[[nodiscard]] std::optional<std::string> ask_series_order();
[[nodiscard]] std::optional<std::string> ask_evalf_digits();

} // namespace solvane
