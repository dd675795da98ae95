// The built-in functions: names, arguments, and the texts that describe them.
#pragma once

#include "eval/values/function_registry.h"

#include <string>
#include <string_view>

namespace solvane {

// For a number up to builtin_function_count.
[[nodiscard]] const function_record& builtin_function_record(function_id id);

// Empty and 0 for an extension's function.
[[nodiscard]] std::string_view builtin_name(function_id id);
[[nodiscard]] int builtin_arg_count(function_id id);

// These know the extensions' functions too.
[[nodiscard]] std::string builtin_parameter_text(function_id id);
[[nodiscard]] std::string builtin_description_text(function_id id);

} // namespace solvane
