// Carrying out DDE execute commands. They act on the current document, whatever the conversation's topic.

#pragma once

#include <string_view>

namespace solvane {

// True when the text was a command, and that succeeded.
[[nodiscard]] bool run_dde_execute(std::string_view text);

} // namespace solvane
