// The four variables that steer the evaluator, as the current document's settings have them.
// A definition in the worksheet overrides the setting: see lookup_variable_value().
#pragma once

#include "eval/values/names.h"

#include <optional>
#include <string_view>

namespace solvane {

enum class builtin_variable { prnprecision, prncolwidth, origin, tol };

inline constexpr int builtin_variable_count = 4;

void install_default_builtin_variables();

// Values are checked where they are used, not here.
void set_builtin_variable(builtin_variable variable, double value);
[[nodiscard]] stamped_value get_builtin_variable(builtin_variable variable);

[[nodiscard]] double builtin_tol_value();

// Truncated, and clamped to what a settings record holds.
[[nodiscard]] int builtin_origin_value();
[[nodiscard]] int builtin_prncolwidth_value();
[[nodiscard]] int builtin_prnprecision_value();

[[nodiscard]] std::string_view builtin_variable_name(builtin_variable variable);

// Unless `exact`, case is ignored and a unique abbreviation will do.
[[nodiscard]] std::optional<builtin_variable> find_builtin_variable_name(std::string_view name, bool exact);

} // namespace solvane
