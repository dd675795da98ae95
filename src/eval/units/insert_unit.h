// The Insert Unit command, and what its dialog and menu item ask.
#pragma once

#include "eval/units/unit_systems.h"

#include <string_view>
#include <vector>

namespace solvane {

// The indices of the class's units in table order; `dimensionless` lists them all.
[[nodiscard]] std::vector<int> units_of_class(dimension_class unit_class);

// 0 when no unit has that description.
[[nodiscard]] int find_unit_by_description(std::string_view text);

struct unit_choice {
    dimension_class unit_class = dimension_class::dimensionless;
    int unit = 0;
};

// What the dialog preselects for the result or unit under the equation cursor.
[[nodiscard]] unit_choice match_units_for_result();

// The cursor is on a placeholder or a unit, or the crosshair can take a new equation.
[[nodiscard]] bool selection_accepts_unit();

// The same, on the result side of an evaluation; with `only_empty`, on a placeholder there.
[[nodiscard]] bool units_placeholder_selected(bool only_empty);

void insert_unit_into_equation(int unit);

} // namespace solvane
