// The units of the three systems: their dimensions, and their sizes in each system's base units.
#include "eval/units/unit_systems.h"

#include <algorithm>
#include <vector>

namespace solvane {
namespace {

using enum dimension_class;
using exponent_list = std::array<double, base_dimension_count>; // mass, length, time, charge, temperature

// Holds one table of units and builds from it, for the three unit systems, the list that callers
// see. units_of_system() fills the lists once, on its first call, by running collect_units() over
// the rows with the column of that system. Rows whose size in that column is 0 are left out, and
// exponents_in() swaps in electrostatic dimensions where CGS needs them. The lists keep the order
// of the rows. 0 can mark a missing size because no unit has a size of 0.
constexpr double absent = 0;

// One unit with its size in each system. A size is the number of base units that one such unit
// holds, so a value in the unit times its size gives base units: 2 ft are 2 * 0.3048 = 0.6096 m in
// the mks column and 2 * 30.48 = 60.96 cm in the cgs one.
struct unit_row {
    // The sort key. A backslash sorts after the capitals and before the small letters, so "KV"
    // comes before "K\W", and "\W" stands between "R" and "acre".
    std::string_view name;
    std::string_view description;
    // Decides in exponents_in() whether CGS replaces the exponents, so an electrical unit with a
    // cgs size needs the right class as well as the right exponents.
    dimension_class unit_class;
    // Exponents left out at the end are 0: {1, 2, -2} is mass * length^2 / time^2, an energy. They
    // are doubles because the electrostatic units have half powers.
    exponent_list exponents;
    double mks; // in kg, m, sec, coul and K
    // The pound is a mass here, so forces carry the factor of standard gravity: lbf is 32.174 lb
    // ft/sec^2. A joule is 2.20462 lb * (3.28084 ft)^2 / sec^2 = 23.7304.
    double us;  // in lb, ft, sec, coul and K
    // Electrical units are counted in electrostatic units: amp is 2997924580 statamperes. A row
    // that has a charge exponent and a class outside electrostatic_rows, such as tesla or mho,
    // must be absent here, or its charge exponent would get into CGS.
    double cgs; // in gm, cm, sec and K
};

// Sorted by name, in byte order.
constexpr unit_row unit_rows[] = {
    {"BTU", "British thermal units", energy, {1, 2, -2}, 1055.05585262, 25036.85562926681, 10550558526.2},
    {"GHz", "Gigahertz", frequency, {0, 0, -1}, 1e9, 1e9, 1e9},
    {"Hz", "Hertz", frequency, {0, 0, -1}, 1, 1, 1},
    {"K", "Kelvins", temperature, {0, 0, 0, 0, 1}, 1, 1, 1},
    {"KA", "Kiloamperes", current, {0, 0, -1, 1}, 1000, 1000, 2997924580000.0},
    {"KHz", "Kilohertz", frequency, {0, 0, -1}, 1000, 1000, 1000},
    {"KV", "Kilovolts", potential, {1, 2, -2, -1}, 1000, 23730.360404231935, 3.3356409519815204},
    {"K\\W", "Kilohms", resistance, {1, 2, -1, -2}, 1000, 23730.360404231935, 1.11265002973e-9},
    {"MHz", "Megahertz", frequency, {0, 0, -1}, 1000000, 1000000, 1000000},
    {"M\\W", "Megohms", resistance, {1, 2, -1, -2}, 1000000, 23730360.404231932, 1.11265002973e-6},
    {"Pa", "Pascals", pressure, {1, -1, -2}, 1, 0.6719689751395069, 10},
    {"R", "Degrees Rankine", temperature, {0, 0, 0, 0, 1}, 0.5555555555555556, 0.5555555555555556, 0.55555555555555},
    {"\\W", "Ohms", resistance, {1, 2, -1, -2}, 1, 23.730360404231934, 1.11265002973e-12},
    {"\\mA", "Microamperes", current, {0, 0, -1, 1}, 1e-6, 1e-6, 2997.92458},
    {"\\mF", "Microfarads", capacitance, {-1, -2, 2, 2}, 1e-6, 4.2140110093804804e-8, 898755.2240147396},
    {"\\mH", "Microhenries", inductance, {1, 2, 0, -2}, 1e-6, 2.3730360404231932e-5, 1.11265e-18},
    {"acre", "Acres", area, {0, 2}, 4046.856422400001, 43560, 40468564.224},
    {"amp", "Amperes", current, {0, 0, -1, 1}, 1, 1, 2997924580.0},
    {"atm", "Atmospheres", pressure, {1, -1, -2}, 101325, 68087.25640601054, 1013250},
    {"c", "Speed of light", velocity, {0, 1, -1}, absent, absent, 29979245800.0},
    {"c_", "Speed of light in m/sec", velocity, {}, absent, absent, 299792458.0},
    {"cal", "Calories", energy, {1, 2, -2}, 4.1868, 99.35427294043825, 41868000.0},
    {"cm", "Centimeters", length, {0, 1}, 0.01, 0.0328083989501312, 1},
    {"coul", "Coulombs", charge, {0, 0, 0, 1}, 1, 1, 2997924580.0},
    {"day", "Days", time, {0, 0, 1}, 86400, 86400, 86400},
    {"deg", "Degrees", angular, {}, 0.0174532925199433, 0.0174532925199433, 0.0174532925199433},
    {"dyne", "Dynes", force, {1, 1, -2}, 1e-5, 7.233013851209893e-5, 1},
    {"erg", "Ergs", energy, {1, 2, -2}, 1e-7, 2.373036040423193e-6, 1},
    {"esu", "Electrostatic units", dimensionless, {0.5, 1.5, -1}, absent, absent, 1},
    {"farad", "Farads", capacitance, {-1, -2, 2, 2}, 1, 0.042140110093804806, 898755224014.7396},
    {"fl_oz", "Fluid ounces", volume, {0, 3}, 2.957353e-5, 0.0010443793557279, 29.57353},
    {"ft", "Feet", length, {0, 1}, 0.3048, 1, 30.48},
    {"g", "Standard gravity", acceleration, {0, 1, -2}, 9.80665, 32.174, 980.665},
    {"gal", "Gallons", volume, {0, 3}, 0.00378541184, 0.1336805575331769, 3785.41184},
    {"gauss", "Gauss", magnetic_flux_density, {1, 0, -1, -1}, 0.0001, 0.00022046226218487759, absent},
    {"gm", "Grams", mass, {1}, 0.001, 0.002204622621848776, 1},
    {"hectare", "Hectares", area, {0, 2}, 10000, 107639.1041670972, 1e8},
    {"henry", "Henries", inductance, {1, 2, 0, -2}, 1, 23.730360404231934, 1.11265e-12},
    {"hp", "Horsepower", power, {1, 2, -3}, 745.6998715822702, 17695.7, 7456998715.822702},
    {"hr", "Hours", time, {0, 0, 1}, 3600, 3600, 3600},
    {"in", "Inches", length, {0, 1}, 0.0254, 0.0833333333333333, 2.54},
    {"in_Hg", "Inches of mercury", pressure, {1, -1, -2}, 3386.38, 2275.5422980329236, 33863.8},
    {"joule", "Joules", energy, {1, 2, -2}, 1, 23.730360404231934, 1e7},
    {"kW", "Kilowatts", power, {1, 2, -3}, 1000, 23730.360404231935, 1e10},
    {"kcal", "Kilocalories", energy, {1, 2, -2}, 4186.8, 99354.27294043827, 41868000000.0},
    {"kg", "Kilograms", mass, {1}, 1, 2.2046226218487757, 1000},
    {"kgf", "Kilograms force", force, {1, 1, -2}, 9.80665, 70.9316352839675, 980665},
    {"km", "Kilometers", length, {0, 1}, 1000, 3280.839895013123, 100000},
    {"kph", "Kilometers per hour", velocity, {0, 1, -1}, 0.2777777777777778, 0.9113444152814231, 27.77777777777778},
    {"lb", "Pounds", mass, {1}, 0.45359237, 1, 453.59237},
    {"lbf", "Pounds force", force, {1, 1, -2}, 4.4482216152605, 32.174, 444822.16152605},
    {"liter", "Liters", volume, {0, 3}, 0.001, 0.0353146667214886, 1000},
    {"m", "Meters", length, {0, 1}, 1, 3.280839895013123, 100},
    {"mA", "Milliamperes", current, {0, 0, -1, 1}, 0.001, 0.001, 2997924.58},
    {"mH", "Millihenries", inductance, {1, 2, 0, -2}, 0.001, 0.023730360404231935, 1.11265e-15},
    {"mL", "Milliliters", volume, {0, 3}, 1e-6, 3.53146667215e-5, 1},
    {"mV", "Millivolts", potential, {1, 2, -2, -1}, 0.001, 0.023730360404231935, 3.3356409519815205e-6},
    {"mg", "Milligrams", mass, {1}, 1e-6, 2.2046226218487755e-6, 0.001},
    {"mho", "Mhos", conductance, {-1, -2, 1, 2}, 1, 0.042140110093804806, absent},
    {"mi", "Miles", length, {0, 1}, 1609.344, 5280, 160934.4},
    {"min", "Minutes", time, {0, 0, 1}, 60, 60, 60},
    {"mm", "Millimeters", length, {0, 1}, 0.001, 0.0032808398950131, 0.1},
    {"mole", "Moles", dimensionless, {}, 1, 1, 1},
    {"mph", "Miles per hour", velocity, {0, 1, -1}, 0.44704, 1.4666666666666666, 44.704},
    {"nF", "Nanofarads", capacitance, {-1, -2, 2, 2}, 1e-9, 4.214011009380481e-11, 898.7552240147396},
    {"newton", "Newtons", force, {1, 1, -2}, 1, 7.233013851209893, 100000},
    {"oersted", "Oersteds", magnetic_field_strength, {0, -1, -1, 1}, 79.57747154594767, 24.255213327204853, absent},
    {"ohm", "Ohms", resistance, {1, 2, -1, -2}, 1, 23.730360404231934, 1.11265002973e-12},
    {"oz", "Ounces", mass, {1}, 0.028349523125, 0.0625, 28.349523125},
    {"pF", "Picofarads", capacitance, {-1, -2, 2, 2}, 1e-12, 4.2140110093804804e-14, 0.8987552240147396},
    {"poise", "Poise", dynamic_viscosity, {1, -1, -1}, 0.1, 0.06719689751395069, 1},
    {"psi", "Pounds per square inch", pressure, {1, -1, -2}, 6894.757293168361, 4633.0560000000005, 68947.57293168361},
    {"rad", "Radians", angular, {}, 1, 1, 1},
    {"sec", "Seconds", time, {0, 0, 1}, 1, 1, 1},
    {"siemens", "Siemens", conductance, {-1, -2, 1, 2}, 1, 0.042140110093804806, absent},
    {"slug", "Slugs", mass, {1}, 14.593880912380001, 32.174, 14593.88091238},
    {"statamp", "Statamperes", current, {0.5, 1.5, -2}, absent, absent, 1},
    {"statcoul", "Statcoulombs", charge, {0.5, 1.5, -1}, absent, absent, 1},
    {"statfarad", "Statfarads", capacitance, {0, 1}, absent, absent, 1},
    {"stathenry", "Stathenries", inductance, {0, -1, 2}, absent, absent, 1},
    {"statohm", "Statohms", resistance, {0, -1, 1}, absent, absent, 1},
    {"statsiemens", "Statsiemens", conductance, {0, 1, -1}, absent, absent, 1},
    {"stattesla", "Statteslas", magnetic_flux_density, {0.5, -1.5}, absent, absent, 1},
    {"statvolt", "Statvolts", potential, {0.5, 0.5, -1}, absent, absent, 1},
    {"statweber", "Statwebers", magnetic_flux, {0.5, 0.5}, absent, absent, 1},
    {"stokes", "Stokes", kinematic_viscosity, {0, 2, -1}, 0.0001, 0.001076391041671, 1},
    {"tesla", "Teslas", magnetic_flux_density, {1, 0, -1, -1}, 1, 2.2046226218487757, absent},
    {"ton", "Tons", mass, {1}, 907.18474, 2000, 907184.74},
    {"tonne", "Metric tons", mass, {1}, 1000, 2204.622621848776, 1000000},
    {"torr", "Torr", pressure, {1, -1, -2}, 133.322, 89.58824770354934, 1333.22},
    {"volt", "Volts", potential, {1, 2, -2, -1}, 1, 23.730360404231934, 0.0033356409519815205},
    {"watt", "Watts", power, {1, 2, -3}, 1, 23.730360404231934, 1e7},
    {"weber", "Webers", magnetic_flux, {1, 2, -1, -1}, 1, 23.730360404231934, absent},
    {"yd", "Yards", length, {0, 1}, 0.9144000000000001, 3, 91.44},
    {"yr", "Years", time, {0, 0, 1}, 31556926.080000002, 31556926.080000002, 31556926.080000002},
};

// Stops the build when a row is added out of order. Equal neighbours would pass, so this does not
// catch a name entered twice.
static_assert(std::ranges::is_sorted(unit_rows, {}, &unit_row::name));

// CGS has no dimension of charge: its electrical units are the electrostatic ones.
struct electrostatic_row {
    // The key of the lookup in exponents_in(); a class may appear once, since the search stops at
    // the first match.
    dimension_class unit_class;
    exponent_list exponents;
};

// The entries have to agree with each other. Potential over current gives resistance: {0.5 - 0.5,
// 0.5 - 1.5, -1 + 2} = {0, -1, 1}. Charge over potential gives capacitance, {0, 1}, a plain
// length.
constexpr electrostatic_row electrostatic_rows[] = {
    {current, {0.5, 1.5, -2}}, {potential, {0.5, 0.5, -1}}, {resistance, {0, -1, 1}},
    {capacitance, {0, 1}},     {inductance, {0, -1, 2}},    {charge, {0.5, 1.5, -1}},
};

// Gives the dimensions of a unit as the system sees them. For volt that is {1, 2, -2, -1} in mks
// and us, but {0.5, 0.5, -1} in cgs. Classes that are not in electrostatic_rows keep the exponents
// of their row, which is why stattesla and statsiemens spell out their electrostatic ones there.
exponent_list exponents_in(unit_system system, const unit_row& row) {
    const auto* electrostatic = std::ranges::find(electrostatic_rows, row.unit_class, &electrostatic_row::unit_class);
    // The test against the end also guards the next line, which may follow the pointer only when a
    // row was found.
    const bool differs = system == unit_system::cgs && electrostatic != std::end(electrostatic_rows);
    return differs ? electrostatic->exponents : row.exponents;
}

// Copies the rows that have a size in the column `scale`. Nothing ties the two arguments together,
// so the caller must pass the column that belongs to `system`; otherwise sizes of one system would
// be paired with exponents of another.
std::vector<measurement_unit> collect_units(unit_system system, double unit_row::*scale) {
    std::vector<measurement_unit> units;
    for (const unit_row& row : unit_rows) {
        // An exact comparison is right because absent sizes are the literal 0 and never a computed
        // value. It drops statvolt from mks and us, and weber from cgs.
        if (row.*scale != absent) {
            units.push_back({row.name, row.description, row.unit_class, row.*scale, {exponents_in(system, row)}});
        }
    }
    return units;
}

} // namespace

std::span<const measurement_unit> units_of_system(unit_system system) {
    // Built on the first call and kept until the program ends, so the spans handed out stay valid.
    // The position of each list must equal the numeric value of its unit_system, as the lookup is
    // by index. The order here is mks, cgs, us, while the columns of unit_row run mks, us, cgs.
    // The list at index 0 is empty.
    static const std::array systems_of_units_table{
        std::vector<measurement_unit>{},
        collect_units(unit_system::mks, &unit_row::mks),
        collect_units(unit_system::cgs, &unit_row::cgs),
        collect_units(unit_system::us, &unit_row::us),
    };
    // The index is not checked, so `system` must have a value from 0 to 3.
    return systems_of_units_table[static_cast<std::size_t>(system)];
}

} // namespace solvane
