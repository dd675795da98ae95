// What the evaluator keeps for each document. Others reach it through the calls of the header for each topic.
#pragma once

#include "eval/units/unit_systems.h"
#include "eval/values/builtin_variables.h"

#include <array>
#include <cstdint>
#include <string>

namespace solvane {

struct evaluation_settings {
    unit_system units = unit_system::mks;
    std::array<std::string, base_dimension_count> dimension_names;
    std::array<stamped_value, builtin_variable_count> builtin_variables;
    std::uint32_t random_seed = 1;
    std::uint32_t random_state = 1;
};

// Of a document slot; -1 is the current document.
[[nodiscard]] evaluation_settings& evaluation_settings_of(int document = -1);

} // namespace solvane
