// Reading one-line expression text, such as "a*(b+1)" or "MATRIX([[1,2],[3,4]])", into an expression tree.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace solvane {

enum class message : int;
struct expr_node;

// The caller owns the tree. Null when the text cannot be read.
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

// Ends the operation under way, unless something has already.
void abandon_symbolic_operation(symbolic_outcome why);

[[nodiscard]] inline bool symbolic_operation_failed() {
    return symbolic_state.symbolic_status != symbolic_outcome::ok;
}

// Joins the result texts of the current reply in the buffer. Gives 0, or the status that stopped it.
int collect_kernel_reply();
// The current reply as a tree, or null. With `limit_size`, huge results are refused.
[[nodiscard]] expr_node* read_symbolic_result(bool limit_size);
// With the escapes in its names decoded.
void copy_kernel_text_to_clipboard(std::string_view text);
// Asks whether the reply that cannot be used should go to the clipboard, and puts it there.
void offer_reply_as_text(message question);
// Parentheses count twice.
[[nodiscard]] int count_tree_nodes(const expr_node* tree);

} // namespace solvane
