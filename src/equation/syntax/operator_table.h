// What is fixed about each operator: its symbol, the types of its operands, its grouping and the key that types it.
#pragma once

#include "core/commands/command_code.h"
#include "core/tree/node_kind.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace solvane {

struct op_syntax {
    std::string_view symbol;
    int operand_count = 1;
    std::array<std::uint8_t, 2> operand_types{}; // values of `arg_type_code`
};

// The kind's row of `op_syntax_table`.
[[nodiscard]] const op_syntax& op_syntax_of(node_kind kind);

// The operator's operands are shown as closed units, and stored inside their own parentheses.
[[nodiscard]] bool has_grouped_operands(node_kind kind);
// A node of this kind gets both grouping bits as soon as it is typed.
[[nodiscard]] bool key_kind_gets_grouping(node_kind kind);
// The operator that a key makes, or `node_kind::null`.
[[nodiscard]] node_kind key_to_node_kind(command_code key);
[[nodiscard]] bool key_inserts_unary(command_code key);
// The keys that continue a name or number, Backspace among them.
[[nodiscard]] bool is_name_char(command_code key);

} // namespace solvane
