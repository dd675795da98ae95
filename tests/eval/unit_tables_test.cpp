// The unit tables beside an independent reference: the GNU units program, asked once for every unit.
#include "eval/units/unit_systems.h"
#include "support/run_tool.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

namespace solvane::test {
namespace {

// Our names that the reference spells otherwise. gauss and oersted are its SI equivalents, BTU and cal the
// International Table ones, and a mole counts as a pure number.
struct reference_name {
    std::string_view ours;
    std::string_view reference;
};

constexpr reference_name reference_names[] = {
    {"BTU", "btu"},         {"KA", "kA"},      {"KHz", "kHz"},      {"KV", "kV"},        {"K\\W", "kiloohm"},
    {"M\\W", "megaohm"},    {"R", "degR"},     {"\\W", "ohm"},      {"\\mA", "microA"},  {"\\mF", "microfarad"},
    {"\\mH", "microhenry"}, {"cal", "cal_IT"}, {"coul", "coulomb"}, {"fl_oz", "floz"},   {"g", "gravity"},
    {"gm", "gram"},         {"in", "inch"},    {"in_Hg", "inHg"},   {"kcal", "kcal_IT"}, {"mole", "1"},
    {"yr", "year"},         {"deg", "degree"}, {"min", "minute"},   {"sec", "s"},        {"mi", "mile"},
    {"rad", "radian"},
};

std::string reference_spelling(std::string_view ours) {
    for (const reference_name& name : reference_names) {
        if (name.ours == ours) {
            return std::string(name.reference);
        }
    }
    return std::string(ours);
}

// The SI base units that the exponents of a row stand for.
std::string si_base_units(const dimension_vector& dimensions) {
    static constexpr std::array<std::string_view, 5> base{"kg", "m", "s", "coulomb", "K"};
    std::string text = "1";
    for (std::size_t i = 0; i < base.size(); ++i) {
        if (dimensions.exponents[i] != 0) {
            text += " " + std::string(base[i]) + "^" + std::to_string(static_cast<int>(dimensions.exponents[i]));
        }
    }
    return text;
}

// One conversion to the SI base units for each row, in one run of the reference.
std::vector<double> reference_sizes(std::span<const measurement_unit> units) {
    std::string questions;
    for (const measurement_unit& unit : units) {
        questions += reference_spelling(unit.name) + "\n" + si_base_units(unit.dimensions) + "\n";
    }
    std::istringstream answers(run_tool("printf '%s' '" + questions + "' | units --quiet --one-line --terse -d 15"));
    std::vector<double> sizes;
    for (double size = 0; answers >> size;) {
        sizes.push_back(size);
    }
    return sizes;
}

void expect_agreement(unit_system system) {
    const auto units = units_of_system(system);
    const std::vector<double> reference = reference_sizes(units);
    ASSERT_EQ(reference.size(), units.size()) << "a unit that the reference does not know";
    for (std::size_t i = 0; i < units.size(); ++i) {
        const auto& exponents = units[i].dimensions.exponents;
        const double in_si = system == unit_system::us
                                 ? units[i].scale * std::pow(0.45359237, exponents[0]) * std::pow(0.3048, exponents[1])
                                 : units[i].scale;
        EXPECT_NEAR(in_si / reference[i], 1, 3e-6) << units[i].name;
    }
}

TEST(unit_tables, the_metric_table_agrees_with_the_reference) {
    expect_agreement(unit_system::mks);
}

TEST(unit_tables, the_us_table_agrees_with_the_reference) {
    expect_agreement(unit_system::us);
}

} // namespace
} // namespace solvane::test
