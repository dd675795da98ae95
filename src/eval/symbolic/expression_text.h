// Reading one-line expression text, such as "a*(b+1)" or "MATRIX([[1,2],[3,4]])", into an expression tree.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace solvane {

struct expr_node;

// The caller owns the tree. Null when the text cannot be read. The equation cursor is left as it was.
[[nodiscard]] expr_node* parse_expression_text(std::string_view text);

enum class symbolic_outcome { ok, failed, untranslatable, unreadable, already_reported };

// One item of a reply from the symbolic processor. A status that is not named here marks an error message.
struct symbolic_reply_item {
    static constexpr int last_result_status = 1;
    static constexpr int nothing_to_show = 4;

    int status = 0;
    std::string text;
};

using symbolic_reply = std::vector<symbolic_reply_item>;

struct symbolic_reading_state {
    symbolic_outcome symbolic_status = symbolic_outcome::ok; // anything else stops the reading
    std::string symbolic_command_buffer;
    symbolic_reply current_symbolic_reply;
};

inline symbolic_reading_state symbolic_state;

// Joins the result texts of the current reply in the buffer. Gives 0, or the status that stopped it.
int collect_kernel_reply();
// The current reply as a tree, or null. With `limit_size`, huge results are refused.
[[nodiscard]] expr_node* read_symbolic_result(bool limit_size);
// The same without the rewriting of the processor's function forms.
[[nodiscard]] expr_node* read_reply_silently();
// With the escapes in its names decoded.
void copy_kernel_text_to_clipboard(std::string_view text);
// Parentheses count twice.
[[nodiscard]] int count_tree_nodes(const expr_node* tree);

} // namespace solvane
