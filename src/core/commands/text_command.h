// Commands as lines of text: a name, in any case and shortened as long as it is unique, and an argument.
#pragma once

#include "core/commands/command_queue.h"

#include <optional>
#include <span>
#include <string_view>

namespace solvane {

// Entry i names the code -(i + 1); a command without a name has an empty entry.
[[nodiscard]] std::span<const std::string_view> command_name_table();

// Empty after an error box for an unknown or ambiguous name. A blank line names the first nameless command.
[[nodiscard]] std::optional<engine_command> parse_text_command(std::string_view line);

// With `post` the command runs at once, else after those already queued. True when it was found.
bool run_text_command(std::string_view line, bool post);

} // namespace solvane
