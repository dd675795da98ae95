// How the program's names are spelt for the symbolic processor, and back.

#pragma once

#include "eval/values/function_id.h"
#include "graphics/fonts/font_tag.h"

#include <optional>
#include <string>
#include <string_view>

namespace solvane {

struct tagged_name {
    std::string text;
    font_tag tag = font_tag::variables;
};

// With `force_prefix` the font is spelt out even when it is the usual one.
[[nodiscard]] std::string translate_name_out(const tagged_name& name, bool force_prefix);
[[nodiscard]] std::string translate_call_out(const tagged_name& name);

// Nothing for a name that no equation can hold.
[[nodiscard]] std::optional<tagged_name> translate_name_in(std::string_view token);

// A whole text for a person to read, with the escapes in its names undone.
[[nodiscard]] std::string decode_kernel_name(std::string_view text);

} // namespace solvane
