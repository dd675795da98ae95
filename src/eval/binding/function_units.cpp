// The table of the built-in functions' rules for units. A function that is not listed takes and gives pure numbers.
#include "eval/binding/function_units.h"

#include "eval/binding/checks.h"
#include "eval/binding/lists.h"
#include "eval/units/dimensions.h"
#include "eval/values/function_registry.h"

#include <algorithm>
#include <array>

namespace solvane {
namespace {

// A bit for each argument.
enum argument_set : unsigned { no_arguments = 0, first = 1, second = 2, third = 4 };

// A zero power lets that argument carry units without passing them on to the result. The alike set
// works apart from the powers: {{}, first | second} asks two arguments for the same units and
// still gives a pure number.
struct units_rule {
    std::array<double, 3> powers{}; // the result's units are the product of the first arguments' to these powers
    unsigned alike = no_arguments;  // the arguments that must have the same units
};

// Not the same as having no row in the tables: under this rule the arguments may carry units,
// while a function without a row needs pure numbers.
constexpr units_rule ignores_units{};
constexpr units_rule as_first{{1}};
constexpr units_rule as_second{{0, 1}};
constexpr units_rule compares_two{{}, first | second};
constexpr units_rule joins_two{{0, 1}, first | second};
// With a first argument in metres and a second in volts, the result is in volts per square metre.
constexpr units_rule second_derivative{{-2, 1}};

struct builtin_row {
    function_id id;
    units_rule rule;
};

using enum function_id;

constexpr builtin_row builtin_rows[] = {
    {im, as_first},
    {re, as_first},
    {ceil, as_first},
    {floor, as_first},
    {tr, as_first},
    {eigenvals, as_first},
    {fft, as_first},
    {ifft, as_first},
    {cfft, as_first},
    {icfft, as_first},
    {capital_fft, as_first},
    {capital_ifft, as_first},
    {capital_cfft, as_first},
    {capital_icfft, as_first},
    {max, as_first},
    {min, as_first},
    {mean, as_first},
    {stdev, as_first},
    {sort, as_first},
    {csort, as_first},
    {rsort, as_first},
    {reverse, as_first},
    {intercept, as_second},
    {root, as_second},
    {until, as_second},
    {rows, ignores_units},
    {cols, ignores_units},
    {last, ignores_units},
    {length, ignores_units},
    {step, ignores_units},
    {arg, ignores_units},
    {corr, ignores_units},
    {angle, compares_two},
    {hist, compares_two},
    {eigenvec, compares_two},
    {augment, joins_two},
    {mod, joins_two},
    {cspline, second_derivative},
    {lspline, second_derivative},
    {pspline, second_derivative},
    {var, {{2}}},
    {slope, {{-1, 1}}},
    {interp, {{0, 0, 1}}},
    {linterp, {{0, 1}, first | third}},
    {if_function, {{0, 0, 1}, second | third}},
};

// Functions that extensions commonly provide.
struct extension_row {
    std::string_view name;
    units_rule rule;
};

// An extension function is looked up here by its name and not in builtin_rows, which is why
// eigenvals has a row in both tables.
constexpr extension_row extension_rows[] = {
    {"eigenvals", as_first},
    {"median", as_first},
    {"eigenvecs", ignores_units},
    {"cvar", {{1, 1}}},
};

const units_rule* find_units_rule(function_id id) {
    if (is_extension_function(id)) {
        const auto* row = std::ranges::find(extension_rows, function_name_of(id), &extension_row::name);
        return row != std::end(extension_rows) ? &row->rule : nullptr;
    }
    const auto* row = std::ranges::find(builtin_rows, id, &builtin_row::id);
    return row != std::end(builtin_rows) ? &row->rule : nullptr;
}

} // namespace

bool apply_function_units(eqn_region* region, expr_node* application, function_id id) {
    const units_rule* rule = find_units_rule(id);
    if (rule == nullptr) {
        return require_dimensionless_args(region, argument_list(application));
    }
    const std::vector<expr_node*> arguments = list_items(argument_list(application));
    // The last argument of root has to be a name, however many arguments there are. back() is
    // valid because list_items gives at least one item.
    if (id == root && !require_name(region, arguments.back())) {
        return false;
    }
    expr_node* model = nullptr;
    // Bounded by both sizes: a function may have fewer than three arguments, and those after the
    // third are neither compared nor counted in the result's units.
    for (std::size_t i = 0; i < std::min(arguments.size(), rule->powers.size()); ++i) {
        if ((rule->alike & (1U << i)) != 0) {
            // The first argument in the alike set becomes the model for the others. For linterp,
            // argument 0 is the model, argument 1 is passed over because its bit, 2, is not in 1 |
            // 4, and argument 2 is compared with argument 0.
            model = model != nullptr ? model : arguments[i];
            if (!require_same_units(region, model, arguments[i])) {
                return false;
            }
        }
        if (!dims_add_scaled(region, application, arguments[i], rule->powers[i])) {
            return false;
        }
    }
    return true;
}

} // namespace solvane
