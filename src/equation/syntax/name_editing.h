// Editing a name or number inside its leaf, at the caret.
#pragma once

#include "core/commands/command_code.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace solvane {

struct expr_node;

inline constexpr std::size_t max_name_length = 235;
// Makes the character after it Greek.
inline constexpr char greek_marker = '\\';

// Applies a name character, Backspace, Delete or the Greek toggle. True when the node changed.
// A placeholder becomes a name, and a name that loses its last character a placeholder.
bool edit_name_node(expr_node* node, command_code key);
[[nodiscard]] bool name_has_room(const expr_node* node, std::size_t added);
// Variables for a name, Constants for a number.
void give_default_font(expr_node* name);

// The bytes of the character before, and after, an index: 2 for a Greek one, 0 at the end of the text.
[[nodiscard]] int character_size_before(std::string_view text, int index);
[[nodiscard]] int character_size_at(std::string_view text, int index);
[[nodiscard]] std::string copy_name_without_markers(std::string_view text);

} // namespace solvane
