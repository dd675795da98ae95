// Which help topic explains a name, an error, an operator or a command.
#pragma once

#include "core/tree/node_kind.h"
#include "resources/menu_id.h"

#include <string_view>

namespace solvane {

// The number of a topic in the main help file. Those below `first_topic_context` are the numbers of errors.
using help_context = int;

inline constexpr help_context no_help_context = 0;
inline constexpr help_context first_topic_context = 10'000;
inline constexpr help_context command_list_context = 10'012;
inline constexpr help_context command_context_base = 20'000; // plus the command's id

// For a name or a number as an equation stores it.
[[nodiscard]] help_context help_context_for_token(std::string_view token);

// Plots count as X-Y and surface plots here.
[[nodiscard]] help_context help_context_for_node_kind(node_kind kind);

[[nodiscard]] help_context help_context_for_command(menu_id id);

// The token at the cursor, else the error on its equation, else the kind of its node.
[[nodiscard]] help_context help_context_for_cursor();

} // namespace solvane
