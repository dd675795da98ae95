// Reading one-line expression text, such as "a*(b+1)" or "MATRIX([[1,2],[3,4]])", into an expression tree.
#pragma once

#include <string>
#include <string_view>
#include <utility>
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
    bool is_unattended = false; // nobody is there to answer: what cannot be used is refused without a word
};

inline symbolic_reading_state symbolic_state;

// While one lives, reading asks nothing and warns of nothing, as it must for the data of another program.
class unattended_reading {
public:
    unattended_reading() : was_unattended_(std::exchange(symbolic_state.is_unattended, true)) {}
    ~unattended_reading() { symbolic_state.is_unattended = was_unattended_; }
    unattended_reading(const unattended_reading&) = delete;
    unattended_reading& operator=(const unattended_reading&) = delete;

private:
    bool was_unattended_;
};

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
// Says why the reply cannot be used.
void warn_about_reply(message warning);
// Parentheses count twice.
[[nodiscard]] int count_tree_nodes(const expr_node* tree);

} // namespace solvane
