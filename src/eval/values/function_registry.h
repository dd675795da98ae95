// Every function that a worksheet can call, by number: the built-in ones, then those of the extension modules.
#pragma once

#include "eval/values/function_id.h"
#include "eval/values/operand_check.h"
#include "graphics/fonts/font_tag.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace solvane {

enum class message : int;

inline constexpr int max_function_arguments = 10;

struct function_record {
    std::string_view name; // as name nodes hold it: a backslash makes the next letter Greek
    int arg_count = 0;
    std::array<arg_type_code, max_function_arguments> arg_types{};
    bool uses_tol = false;
    bool uses_origin = false;
    font_tag name_font_tag = font_tag::undefined; // `undefined` matches every font but the Greek one
};

// A loaded extension module. The texts that it points to are the module's, and stay valid while it is registered.
struct extension_dll_record {
    std::string path;
    void* module = nullptr; // the loader's handle
    std::vector<function_record> function_table;
    std::vector<std::string_view> message_texts;

    // The module's own texts for one of its functions; unset, or an empty text, where it has none.
    std::function<std::string(int local_index)> description;
    std::function<std::string(int local_index)> parameters;
};

// The module's functions and messages are numbered after those already registered.
void add_extension_dll(extension_dll_record module);
void forget_extension_modules();

// An empty record for a number that names no function.
[[nodiscard]] const function_record& get_function_record(function_id id);

// One more than the highest number in use.
[[nodiscard]] int function_count();

[[nodiscard]] std::string_view function_name_of(function_id id);
[[nodiscard]] int get_function_arg_count(function_id id);

// Case matters. An extension's function hides a built-in one of the same name.
[[nodiscard]] std::optional<function_id> find_builtin_function(std::string_view name, font_tag tag);

[[nodiscard]] bool function_name_is(std::string_view name, font_tag tag, function_id id);
[[nodiscard]] bool function_name_is_ignore_case(std::string_view name, font_tag tag, function_id id);

struct extension_function {
    const extension_dll_record* module;
    int local_index;
};

[[nodiscard]] std::optional<extension_function> split_extension_function_id(function_id id);

// The module's own text, else a general one.
[[nodiscard]] std::string extension_description(function_id id);
[[nodiscard]] std::string extension_parameters(function_id id);

// Attaches the program's message -code, or message `code` (from 0) of the module with that handle.
// False when it attached an error; true when no such module is registered.
bool extension_error_to_node(eqn_region* region, expr_node* node, int code, const void* module);

// The text of a negative message number: -1 is the first of the first module. Empty when out of range.
[[nodiscard]] std::string get_dll_message(message number);

} // namespace solvane
