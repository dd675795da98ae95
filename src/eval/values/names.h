// When two names are the same, and the names that have a value without a definition.
#pragma once

#include "eval/values/value_entry.h"
#include "graphics/fonts/font_tag.h"

#include <optional>
#include <string_view>

namespace solvane {

struct expr_node;

// A leaf whose text does not begin as a number does: with a digit, "." or "-". False for null.
[[nodiscard]] bool is_name_operand(const expr_node* node);

[[nodiscard]] font_tag name_font(const expr_node* name);

// The texts are equal, and so are the fonts, unless one is the undefined font and the other is not Greek.
[[nodiscard]] bool name_type_match(std::string_view text1, font_tag tag1, std::string_view text2, font_tag tag2);
[[nodiscard]] bool is_same_name(const expr_node* a, const expr_node* b);

struct stamped_value {
    double value = 0;
    change_stamp stamp = 0;
};

// e, pi, %, infinity, and the current document's setting of a built-in variable.
[[nodiscard]] std::optional<stamped_value> builtin_constant_value(std::string_view name, font_tag tag);

} // namespace solvane
