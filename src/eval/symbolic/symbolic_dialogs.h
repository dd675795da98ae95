// The dialogs of the symbolic commands.

#pragma once

#include <optional>
#include <string>

namespace solvane {

// The modeless dialog in which a command line is sent to the processor.
void open_symbolic_dialog();

void open_derivation_format_dialog();

// The processor's command that sets the value chosen; nothing when the dialog is cancelled.
[[nodiscard]] std::optional<std::string> ask_series_order();
[[nodiscard]] std::optional<std::string> ask_evalf_digits();

} // namespace solvane
