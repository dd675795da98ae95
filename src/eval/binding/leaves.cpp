// Reads number literals, and resolves names to definitions, units, functions and constants.
#include "eval/binding/leaves.h"

#include "core/base/number_text.h"
#include "core/base/text.h"
#include "equation/syntax/tree_queries.h"
#include "equation/syntax/tree_shapes.h"
#include "eval/binding/binder.h"
#include "eval/binding/lists.h"
#include "eval/binding/scope.h"
#include "eval/operators/range_variables.h"
#include "eval/units/unit_systems.h"
#include "eval/values/eval_errors.h"
#include "eval/values/eval_state.h"
#include "eval/values/function_registry.h"
#include "eval/values/value_storage.h"
#include "plots/plot_nodes.h"

#include <charconv>

namespace solvane {
namespace {

// A number that ends in one of these is so many base units, in the order of base_dimension.
constexpr std::string_view dimension_letters = "MLTQK";

constexpr int octal = 8;
constexpr int hexadecimal = 16;

// from_chars stops at the first character that is no digit of the radix, so the pointer check
// rejects a text with a tail. An empty text, or a value above 4294967295, sets the error code
// instead. "17" in radix 8 gives 15.
std::optional<double> parse_radix_literal(std::string_view digits, int radix) {
    std::uint32_t value = 0;
    const char* last = digits.data() + digits.size();
    const std::from_chars_result read = std::from_chars(digits.data(), last, value, radix);
    return read.ec == std::errc{} && read.ptr == last ? std::optional<double>(value) : std::nullopt;
}

// The sign is skipped for the check alone: "-5" is tested as "5", but parse_real gets the whole
// text.
std::optional<double> parse_decimal_literal(std::string_view digits) {
    // Numbers that the program writes itself, such as those pasted from a table, may begin with their sign.
    return is_decimal_number(digits.substr(digits.starts_with('-') ? 1 : 0)) ? parse_real(digits) : std::nullopt;
}

bool parse_number_literal(eqn_region* region, expr_node* leaf) {
    const std::optional<number_literal> number = read_number_literal(leaf->text);
    if (!number) {
        return set_eval_error(region, leaf, message::error_in_constant);
    }
    value_entry& value = fresh_node_value(leaf)->entry;
    if (number->is_imaginary) {
        value.set_parts(value_type::imaginary, {0, number->value});
    } else {
        value.set_real(number->value);
    }
    // Units left by an earlier binding must go first, since a plain "3" allocates none. "3M" then
    // gets exponent 1 at index 0.
    free_node_dimensions(leaf);
    if (number->dimension) {
        alloc_node_dimensions(leaf).exponents[*number->dimension] = 1;
    }
    leaf->flags.constant = true;
    return true;
}

// Units must be given after this call, as bind_name_to_unit does, because it frees those the name
// had. The stamp is what note_value_type_change later compares with the name's previous one.
value_entry& give_predefined_value(expr_node* name, change_stamp stamp) {
    free_node_dimensions(name);
    fresh_node_value(name)->stamp = stamp;
    return name->value->entry;
}

bool bind_name_to_unit(expr_node* name) {
    const measurement_unit* unit = load_unit_base_values(name->text, name_font(name));
    if (unit != nullptr) {
        give_predefined_value(name, static_cast<change_stamp>(current_unit_system())).set_real(unit->scale);
        alloc_node_dimensions(name) = unit->dimensions;
    }
    return unit != nullptr;
}

// "sec" and "min" are units, except where they are applied to an argument.
bool resolve_name(expr_node* name) {
    // The order decides what a name means: a definition hides a unit, function or constant of the
    // same name, and for a name that is not applied a unit comes before a function or constant.
    if (const expr_node* definition = find_local_or_global_definition(name)) {
        bind_name_to_definition(name, definition);
        return true;
    }
    if (!is_function_name(name) && bind_name_to_unit(name)) {
        return true;
    }
    if (const auto id = find_builtin_function(name->text, name_font(name))) {
        bind_name_to_function(name, *id);
        return true;
    }
    if (const auto constant = builtin_constant_value(name->text, name_font(name))) {
        give_predefined_value(name, constant->stamp).set_real(constant->value);
        return true;
    }
    // An applied name skipped the unit test above, so it gets its chance here, once it has proved
    // to be neither a function nor a constant. For other names this repeats a lookup that has
    // failed.
    return bind_name_to_unit(name);
}

// A function may be applied, or be an argument of another.
bool check_function_value_context(eqn_region* region, expr_node* name) {
    if (!name->value->entry.is_function() || is_function_name(name)) {
        return true;
    }
    // Climbing past the commas treats g in f(x, g) like g in f(g). In f(g + 1) or f((g)) the climb
    // does not end at the parentheses of the call, and the name is refused.
    const expr_node* above = name->parent;
    while (node_is(above, node_kind::sequence)) {
        above = above->parent;
    }
    const bool is_argument = node_is(above, node_kind::parens) && node_is(above->parent, node_kind::pair) &&
                             !above->parent->flags.solve_call;
    return is_argument || set_eval_error(region, name, message::illegal_context);
}

// True inside a sum or product over this very variable, which steps it itself.
bool find_range_binding(const expr_node* name) {
    for (const expr_node* above = name->parent; above != nullptr; above = above->parent) {
        if ((above->is(node_kind::sum) || above->is(node_kind::prod)) &&
            is_same_name(strip_subscript(above->left), name)) {
            return true;
        }
    }
    return false;
}

// The last expression of an axis serves all the traces that have none of their own.
unsigned traces_on_axis(expr_node* list, const expr_node* site) {
    const std::vector<expr_node*> items = list_items(list);
    unsigned trace_bit = 1;
    for (const expr_node* item : items) {
        if (has_ancestor(site, item)) {
            // With three items, a site in the second gives binary 10, and one in the third gives
            // ~(4 - 1), which sets bit 2 and those above it. A lone item so covers every trace.
            return item == items.back() ? ~(trace_bit - 1) : trace_bit;
        }
        trace_bit <<= 1;
    }
    return 0;
}

// The name, or the call in the region through which a function's body is bound.
const expr_node* use_site(const expr_node* name) {
    return binding.outermost_call != nullptr ? binding.outermost_call : name;
}

unsigned traces_using(const expr_node* site) {
    if (binding.plot == nullptr) {
        return all_traces;
    }
    const plot2d_nodes axes = plot2d_axis_nodes(binding.plot);
    return traces_on_axis(axes.y.list, site) | traces_on_axis(axes.x.list, site);
}

// The cells of parameters and bound variables have no stamp: they change only with the tree itself.
void note_value_type_change(expr_node* name) {
    const change_stamp stamp = name->value->stamp;
    // Recording the new stamp on the name keeps the next binding from asking for evaluation again,
    // unless the cell's stamp has changed once more.
    if (stamp != 0 && stamp != name->stamp) {
        name->stamp = stamp;
        eval_state.must_evaluate = true;
    }
}

bool bind_name(eqn_region* region, expr_node* name) {
    name->flags.bound = false;
    // Cleared here because a name that stood for a parameter may now resolve to a unit, function
    // or constant, and those paths do not set this flag.
    name->flags.parameter_use = false;
    if (function_name_is_ignore_case(name->text, name_font(name), function_id::find)) {
        return set_eval_error(region, name, message::illegal_context);
    }
    if (!resolve_name(name)) {
        return note_undefined_name(region, name);
    }
    if (!check_function_value_context(region, name)) {
        return false;
    }
    if (name->value->entry.is_range() && !find_range_binding(name)) {
        // A name in a function's body is registered under the call, since traces_on_axis tests
        // ancestors and needs a node that stands in the axis expressions.
        register_range_variable(name->value, traces_using(use_site(name)), use_site(name));
    }
    // Comes after the checks, so a name refused above keeps its old stamp and the change is still
    // noticed once it binds.
    note_value_type_change(name);
    return true;
}

} // namespace

std::optional<number_literal> read_number_literal(std::string_view text) {
    if (text.empty()) {
        return std::nullopt;
    }
    const std::string_view before_suffix = text.substr(0, text.size() - 1);
    const char suffix = to_upper(text.back());
    const bool imaginary = text.back() == 'i' || text.back() == 'j';
    const std::size_t dimension = dimension_letters.find(suffix);
    const bool has_unit = dimension != std::string_view::npos;

    // The radix suffix is tested first, so the E of "1E5h" is a hexadecimal digit and the value is
    // 485. O, H and the dimension letters count in either case, but i and j in lower case alone:
    // "2I" goes whole to the decimal parser.
    const std::optional<double> number = suffix == 'O' || suffix == 'H'
                                             ? parse_radix_literal(before_suffix, suffix == 'O' ? octal : hexadecimal)
                                             : parse_decimal_literal(imaginary || has_unit ? before_suffix : text);
    if (!number) {
        return std::nullopt;
    }
    return number_literal{
        .value = *number, .is_imaginary = imaginary, .dimension = has_unit ? std::optional(dimension) : std::nullopt};
}

bool bind_name_or_number(eqn_region* region, expr_node* leaf) {
    // An axis limit that the plot wrote has its value already, to more digits than its text shows.
    if (leaf->flags.copy_keep && leaf->value != nullptr) {
        return true;
    }
    if (leaf->text.empty()) {
        return set_eval_error(region, leaf, message::missing_operand);
    }
    return is_name_operand(leaf) ? bind_name(region, leaf) : parse_number_literal(region, leaf);
}

void bind_name_to_function(expr_node* name, function_id id) {
    // With the id as its stamp, a name that comes to stand for another function gets a different
    // stamp, which note_value_type_change can notice.
    value_entry& value = give_predefined_value(name, static_cast<change_stamp>(id));
    value.type = value_type::function;
    value.function = {.definition = nullptr, .arg_count = get_function_arg_count(id), .id = id};
}

void bind_name_to_definition(expr_node* name, const expr_node* definition) {
    // The value cell is shared but the units are copied, so units given to the definition later
    // reach the name when it is bound again.
    share_node_value(name, definition->value);
    name->flags.parameter_use = definition->flags.parameter;
    copy_node_dimensions(name, definition);
}

void give_value_cell(expr_node* name) {
    fresh_node_value(name);
    free_node_dimensions(name);
    name->flags.bound = true;
    name->flags.parameter = false;
}

bool mark_node_evaluated(eqn_region* region, expr_node* name) {
    if (name->flags.shared_value) {
        // The copy is made before the shared cell is dropped, so the name still has its value when
        // there is no memory.
        value_record* copy = copy_value_record(name->value);
        if (copy == nullptr) {
            return set_eval_error(region, name, message::out_of_memory);
        }
        drop_node_value(name);
        name->value = copy;
    }
    name->flags.bound = true;
    name->flags.parameter = false;
    return true;
}

} // namespace solvane
