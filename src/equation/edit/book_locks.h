// What a reader may not remove from the equations of a book's author.
#pragma once

#include "core/commands/command_code.h"

#include <optional>

namespace solvane {

enum class message : int;
struct expr_node;

// The operators whose sides a reader may edit, while the operator itself stays.
[[nodiscard]] bool is_protected_top(const expr_node* node);
// Why Backspace or Delete is refused at the cursor; nothing when it is allowed.
[[nodiscard]] std::optional<message> deletion_refusal(command_code key);

} // namespace solvane
