// The built-in units of measurement. All look-ups are in the current document's system.
#pragma once

#include "eval/units/dimensions.h"
#include "graphics/fonts/font_tag.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace solvane {

// The numbers are stored in files.
enum class unit_system { none, mks, cgs, us };

// clang-format off
enum class dimension_class {
    dimensionless, acceleration, angular, area, capacitance, charge, conductance, current, energy, force,
    frequency, inductance, length, magnetic_field_strength, magnetic_flux, magnetic_flux_density, mass, power,
    potential, pressure, resistance, temperature, time, velocity, dynamic_viscosity, kinematic_viscosity, volume,
};
// clang-format on

inline constexpr int dimension_class_count = static_cast<int>(dimension_class::volume) + 1;

struct measurement_unit {
    std::string_view name; // as typed: a backslash makes the next letter Greek
    std::string_view description;
    dimension_class unit_class;
    double scale; // in the base units of its system
    dimension_vector dimensions;
};

[[nodiscard]] unit_system current_unit_system();

// A number that is no system, as a damaged file may hold, is ignored.
void set_unit_system(unit_system system);
void reset_unit_system();

// Sorted by name. A unit's index is its place here.
[[nodiscard]] std::span<const measurement_unit> units_of_system(unit_system system);
[[nodiscard]] std::span<const measurement_unit> current_units();

[[nodiscard]] std::optional<int> find_unit(std::string_view name);

// The unit that a name in an equation stands for, or null. A name in the Greek font is never one.
[[nodiscard]] const measurement_unit* load_unit_base_values(std::string_view name, font_tag tag);

// Empty for an index outside the system.
[[nodiscard]] std::string_view name_of_unit(int index);
[[nodiscard]] std::string description_of_unit(int index);

// Where the class has no default unit: 0 or, with `or_first`, the first unit of the class.
[[nodiscard]] int default_unit_index(dimension_class unit_class, bool or_first = false);

[[nodiscard]] std::string dimension_class_name(dimension_class unit_class);

// What a result shows for base dimension 0 to 4: the system's base unit or, without a system or in
// dimensional analysis, the name of the dimension.
[[nodiscard]] std::string shown_base_unit(int dimension);

} // namespace solvane
