// Insert Unit and Insert Function.
#pragma once

#include <optional>
#include <string>

namespace solvane {

enum class insert_control { classes = 5401, units, insert, functions = 5409, description = 5412 };

// The argument of `insertunit`. The document must have a system of units.
[[nodiscard]] std::optional<std::string> run_insert_unit_dialog();

// Modeless; posts its own commands.
void show_insert_function_dialog();

} // namespace solvane
