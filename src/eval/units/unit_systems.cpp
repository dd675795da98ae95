// The current document's unit system, the look-up of its units, and the classes of dimensions.
#include "eval/units/unit_systems.h"

#include "eval/values/document_settings.h"

#include <algorithm>

namespace solvane {
namespace {

// Looks up units and dimension classes in the system that the current document's settings name.
// Unit tables are sorted by name, which the binary search in find_unit depends on, and a unit is
// passed about as its place in its table. An index is therefore good only until the system
// changes. The default units of a class are kept as names and looked up afresh in the current
// table. Name and description look-ups go through unit_at, which turns an index out of range into
// null.
struct class_row {
    std::string_view name;
    std::array<std::string_view, 3> default_units{}; // in MKS, CGS and U.S.
};

// The rows must stay in the order of dimension_class, whose value is the index. A default has to
// be spelt as the unit's name in that system's table, or the look-up will miss it.
constexpr std::array<class_row, dimension_class_count> dimension_class_table{{
    {"Dimensionless"},
    {"Acceleration"},
    {"Angular"},
    {"Area"},
    {"Capacitance"},
    {"Charge", {"coul", "coul", "coul"}},
    {"Conductance"},
    {"Current"},
    {"Energy", {"joule", "erg", "kcal"}},
    {"Force", {"newton", "dyne", "lbf"}},
    {"Frequency", {"Hz"}},
    {"Inductance"},
    {"Length", {"m", "cm", "ft"}},
    {"Magnetic field strength"},
    {"Magnetic flux"},
    {"Magnetic flux density", {"", "stattesla"}},
    {"Mass", {"kg", "gm", "lb"}},
    {"Power", {"watt"}},
    {"Potential", {"volt"}},
    {"Pressure", {"Pa"}},
    {"Resistance", {"ohm"}},
    {"Temperature", {"K", "K", "K"}},
    {"Time", {"sec", "sec", "sec"}},
    {"Velocity"},
    {"Viscosity, dynamic"},
    {"Viscosity, kinematic"},
    {"Volume"},
}};

// In the order of base_dimension, not of dimension_class: dimension 2 is time, which leads to sec.
constexpr std::array<dimension_class, base_dimension_count> base_classes{
    dimension_class::mass,   dimension_class::length,      dimension_class::time,
    dimension_class::charge, dimension_class::temperature,
};

const class_row& row_of(dimension_class unit_class) {
    const auto index = static_cast<std::size_t>(unit_class);
    // A value outside the table gets the first row, Dimensionless. A negative one turns into a
    // huge index in the cast and is caught by the same test.
    return dimension_class_table[index < dimension_class_table.size() ? index : 0];
}

const measurement_unit* unit_at(int index) {
    const auto units = current_units();
    // The span is local, but the pointer is to an element of the table it views, so it may be
    // returned.
    return index >= 0 && index < std::ssize(units) ? &units[static_cast<std::size_t>(index)] : nullptr;
}

// Dialogs have no Greek font: the micro sign is in the character set, and omega is spelt out.
std::string printable_name(std::string_view name) {
    // The marker is two characters long, so "\\mm" becomes the micro sign followed by m.
    if (name.starts_with("\\m")) {
        return "\xB5" + std::string(name.substr(2));
    }
    // "k\\W" becomes "k Omega", and "\\W" alone becomes "Omega" without a leading space.
    if (name.ends_with("\\W")) {
        const std::string prefix(name.substr(0, name.size() - 2));
        return prefix.empty() ? "Omega" : prefix + " Omega";
    }
    return std::string(name);
}

} // namespace

unit_system current_unit_system() {
    return evaluation_settings_of().units;
}

void set_unit_system(unit_system system) {
    if (system >= unit_system::none && system <= unit_system::us) {
        evaluation_settings_of().units = system;
    }
}

void reset_unit_system() {
    set_unit_system(unit_system::mks);
}

std::span<const measurement_unit> current_units() {
    return units_of_system(current_unit_system());
}

std::optional<int> find_unit(std::string_view name) {
    const auto units = current_units();
    const auto found = std::ranges::lower_bound(units, name, {}, &measurement_unit::name);
    // The search yields the first name not less than the one sought, which may be a different unit
    // or the end of the table. The comparison is by character code, so M and m are different
    // names.
    if (found == units.end() || found->name != name) {
        return std::nullopt;
    }
    return static_cast<int>(found - units.begin());
}

const measurement_unit* load_unit_base_values(std::string_view name, font_tag tag) {
    const std::optional<int> index = find_unit(name);
    return index && tag != font_tag::greek_variables ? unit_at(*index) : nullptr;
}

std::string_view name_of_unit(int index) {
    const measurement_unit* unit = unit_at(index);
    return unit != nullptr ? unit->name : std::string_view{};
}

std::string description_of_unit(int index) {
    const measurement_unit* unit = unit_at(index);
    return unit != nullptr ? std::string(unit->description) + " [" + printable_name(unit->name) + "]" : std::string{};
}

int default_unit_index(dimension_class unit_class, bool or_first) {
    if (current_unit_system() == unit_system::none) {
        return 0;
    }
    // The columns begin at MKS: 1 becomes 0, and U.S., 3, becomes 2. With no system the
    // subtraction would wrap round, which is why that case has already returned.
    const std::size_t column = static_cast<std::size_t>(current_unit_system()) - 1;
    // Length in the U.S. system finds ft here. Pressure in CGS has no default and goes on to the
    // search by class.
    if (const std::optional<int> index = find_unit(row_of(unit_class).default_units[column])) {
        return *index;
    }
    const auto units = current_units();
    const auto first = std::ranges::find(units, unit_class, &measurement_unit::unit_class);
    // The first unit of a class is the first by name, since the table is sorted that way.
    // Otherwise the result is 0, which is itself a valid index, so callers cannot take it for a
    // failure.
    return or_first && first != units.end() ? static_cast<int>(first - units.begin()) : 0;
}

std::string dimension_class_name(dimension_class unit_class) {
    return std::string(row_of(unit_class).name);
}

std::string shown_base_unit(int dimension) {
    if (get_dimension_analysis() || current_unit_system() == unit_system::none) {
        return dimension_name(dimension);
    }
    // For dimension 0 in CGS the path is the mass class, its default gm, the index of gm, and back
    // to its name.
    return std::string(name_of_unit(default_unit_index(base_classes[static_cast<std::size_t>(dimension)])));
}

} // namespace solvane
