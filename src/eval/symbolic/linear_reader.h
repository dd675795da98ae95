// Reads the symbolic processor's one-line syntax. Operators bind as they do when they are typed.

#pragma once

#include "core/tree/owned_tree.h"

#include <string_view>

namespace solvane {

// A missing operand becomes a placeholder. Null, with the symbolic status set, when the text cannot be used.
[[nodiscard]] owned_tree read_linear_text(std::string_view text);

} // namespace solvane
