// Dimensional Format and Change System of Units.
#pragma once

#include <optional>
#include <string>

namespace solvane {

enum class dimension_control { charge = 401, length, mass, time, display = 412, temperature = 414 };
enum class unit_system_control { mks = 5414, us, cgs, none };

// Each is there only if it changed. Post the switch first.
struct dimension_names_result {
    std::optional<std::string> switch_text; // for `dimensions_analysis`
    std::optional<std::string> names_text;  // for `dimensions`
};

[[nodiscard]] dimension_names_result run_dimension_names_dialog();

// The argument of `units`.
[[nodiscard]] std::optional<std::string> run_unit_system_dialog();

} // namespace solvane
