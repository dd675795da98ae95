// The names, defaults and current settings of the built-in variables.
#include "eval/values/builtin_variables.h"

#include "core/base/text.h"
#include "eval/values/document_settings.h"

#include <algorithm>
#include <limits>

namespace solvane {
namespace {

// Pairs each built-in variable with its name and default, and reads and writes the current values
// in the settings of the current document. Reads and writes go through setting_of(), so switching
// documents switches the values. The table itself is constant and serves only names and defaults.
struct variable_row {
    builtin_variable variable;
    std::string_view name;
    double default_value;
};

// The rows must follow the order of the enumerators, because builtin_variable_name() uses the
// enumerator as the index.
constexpr std::array<variable_row, builtin_variable_count> variables{{
    {builtin_variable::prnprecision, "PRNPRECISION", 4},
    {builtin_variable::prncolwidth, "PRNCOLWIDTH", 8},
    {builtin_variable::origin, "ORIGIN", 0},
    {builtin_variable::tol, "TOL", 0.001},
}};

stamped_value& setting_of(builtin_variable variable) {
    return evaluation_settings_of().builtin_variables[static_cast<std::size_t>(variable)];
}

int integer_setting(builtin_variable variable) {
    using limits = std::numeric_limits<int>;
    // The clamp comes before the cast because converting a double that int cannot hold is
    // undefined. 1e12 becomes 2147483647, and 2.9 becomes 2.
    return static_cast<int>(std::clamp<double>(setting_of(variable).value, limits::min(), limits::max()));
}

} // namespace

void install_default_builtin_variables() {
    for (const variable_row& row : variables) {
        set_builtin_variable(row.variable, row.default_value);
    }
}

void set_builtin_variable(builtin_variable variable, double value) {
    // Each store takes a new id, even when the value is the same as before.
    setting_of(variable) = {value, next_unique_id()};
}

stamped_value get_builtin_variable(builtin_variable variable) {
    return setting_of(variable);
}

double builtin_tol_value() {
    return setting_of(builtin_variable::tol).value;
}

int builtin_origin_value() {
    return integer_setting(builtin_variable::origin);
}

int builtin_prncolwidth_value() {
    return integer_setting(builtin_variable::prncolwidth);
}

int builtin_prnprecision_value() {
    return integer_setting(builtin_variable::prnprecision);
}

std::string_view builtin_variable_name(builtin_variable variable) {
    return variables[static_cast<std::size_t>(variable)].name;
}

std::optional<builtin_variable> find_builtin_variable_name(std::string_view name, bool exact) {
    const auto matches = [&](const variable_row& row) {
        return exact ? row.name == name : starts_with_ignoring_case(row.name, name);
    };
    // An abbreviation must fit exactly one row: "prnp" finds PRNPRECISION, while "prn" fits two
    // rows and finds nothing.
    if (std::ranges::count_if(variables, matches) != 1) {
        return std::nullopt;
    }
    // The count above was 1, so this search cannot come back empty.
    return std::ranges::find_if(variables, matches)->variable;
}

} // namespace solvane
