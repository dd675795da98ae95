// Writes an expression in the symbolic processor's one-line syntax.

#pragma once

#include <string>

namespace solvane {

struct expr_node;

// When the expression cannot be written, the symbolic status is set, the user is told, and the text is of no use.
[[nodiscard]] std::string translate_to_kernel(const expr_node* node);

} // namespace solvane
