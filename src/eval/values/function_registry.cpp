// Numbers the functions and messages of the extension modules after the program's own.
#include "eval/values/function_registry.h"

#include "core/base/text.h"
#include "eval/values/eval_errors.h"
#include "eval/values/names.h"
#include "numeric/builtins/catalogue.h"

namespace solvane {
namespace {

// Keeps the loaded modules in a list whose order alone fixes the numbers of their functions and
// messages. Lookups subtract the size of each module's table until the index falls inside one, so
// no number is stored with a function. The queries on names and argument counts go through
// get_function_record(), which joins the built-in table and the modules' tables into one range.
constexpr function_record no_function{};

std::vector<extension_dll_record> extension_dll_list;

using text_source = std::function<std::string(int)> extension_dll_record::*;

// `source` picks which of the module's two callbacks to ask. It is tested before the call because
// calling an unset std::function throws.
std::string extension_text(function_id id, text_source source, std::string_view fallback) {
    std::string text;
    if (const auto function = split_extension_function_id(id); function && function->module->*source) {
        text = (function->module->*source)(function->local_index);
    }
    return text.empty() ? std::string(fallback) : text;
}

} // namespace

// Appending keeps the numbers already given out. The pointers to modules that
// split_extension_function_id() returned may dangle afterwards, since the list can move its
// elements.
void add_extension_dll(extension_dll_record module) {
    extension_dll_list.push_back(std::move(module));
}

void forget_extension_modules() {
    extension_dll_list.clear();
}

std::optional<extension_function> split_extension_function_id(function_id id) {
    if (!is_extension_function(id)) {
        return std::nullopt;
    }
    // With first_extension at 95, id 97 gives index 2. If the first module has two functions, the
    // loop takes 2 off and finds function 0 of the second module.
    auto index = static_cast<std::size_t>(id) - static_cast<std::size_t>(function_id::first_extension);
    for (const extension_dll_record& module : extension_dll_list) {
        if (index < module.function_table.size()) {
            return extension_function{&module, static_cast<int>(index)};
        }
        index -= module.function_table.size();
    }
    return std::nullopt;
}

// The reference points into a table, so one to an extension's record must not be kept past
// forget_extension_modules(). A negative number and one beyond the last module both end at the
// empty record.
const function_record& get_function_record(function_id id) {
    if (id >= function_id::user_defined && !is_extension_function(id)) {
        return builtin_function_record(id);
    }
    const auto function = split_extension_function_id(id);
    return function ? function->module->function_table[static_cast<std::size_t>(function->local_index)] : no_function;
}

int function_count() {
    // Starts at first_extension rather than at the count of built-in functions, because number 0
    // is taken by user_defined.
    auto count = static_cast<std::size_t>(function_id::first_extension);
    for (const extension_dll_record& module : extension_dll_list) {
        count += module.function_table.size();
    }
    return static_cast<int>(count);
}

std::string_view function_name_of(function_id id) {
    return get_function_record(id).name;
}

int get_function_arg_count(function_id id) {
    return get_function_record(id).arg_count;
}

bool function_name_is(std::string_view name, font_tag tag, function_id id) {
    const function_record& record = get_function_record(id);
    return name_type_match(name, tag, record.name, record.name_font_tag);
}

bool function_name_is_ignore_case(std::string_view name, font_tag tag, function_id id) {
    const std::string_view spelling = function_name_of(id);
    // The text has matched already, so the function's own spelling is passed on and only the font
    // is left to decide.
    return equal_ignoring_case(name, spelling) && function_name_is(spelling, tag, id);
}

std::optional<function_id> find_builtin_function(std::string_view name, font_tag tag) {
    // Runs downwards so that extensions are met before built-in functions, and a later module
    // before an earlier one. Number 0, user_defined, is never tried.
    for (int number = function_count() - 1; number > 0; --number) {
        if (const auto id = static_cast<function_id>(number); function_name_is(name, tag, id)) {
            return id;
        }
    }
    return std::nullopt;
}

std::string extension_description(function_id id) {
    return extension_text(id, &extension_dll_record::description, "EFI function");
}

std::string extension_parameters(function_id id) {
    return extension_text(id, &extension_dll_record::parameters, "x, y");
}

bool extension_error_to_node(eqn_region* region, expr_node* node, int code, const void* module) {
    int earlier_messages = 0;
    for (const extension_dll_record& candidate : extension_dll_list) {
        if (candidate.module == module) {
            // Module messages become negative numbers counted across all modules. After a module
            // with 3 messages, code 1 of the next gives -1 - 3 - 1 = -5. A negative code becomes
            // the program's own positive number; long long lets even the lowest int be negated.
            const long long number = code < 0 ? -1LL * code : -1LL - earlier_messages - code;
            return set_eval_error(region, node, static_cast<message>(number));
        }
        earlier_messages += static_cast<int>(candidate.message_texts.size());
    }
    return true;
}

std::string get_dll_message(message number) {
    // Undoes the numbering of extension_error_to_node(): -5 gives index 4, and 3 messages in the
    // first module leave 1 in the second. A number of 0 or more wraps to a huge index that no
    // module reaches, so the text is empty.
    auto index = static_cast<std::size_t>(-1LL - static_cast<int>(number));
    for (const extension_dll_record& module : extension_dll_list) {
        if (index < module.message_texts.size()) {
            return std::string(module.message_texts[index]);
        }
        index -= module.message_texts.size();
    }
    return {};
}

} // namespace solvane
