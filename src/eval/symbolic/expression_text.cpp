// From a reply of the symbolic processor, or any one-line text, to an expression tree.

#include "eval/symbolic/expression_text.h"

#include "core/base/messages.h"
#include "core/base/text.h"
#include "core/tree/tree_walk.h"
#include "equation/edit/equation_region.h"
#include "equation/layout/layout.h"
#include "equation/syntax/parentheses.h"
#include "equation/syntax/read_fixups.h"
#include "eval/symbolic/linear_reader.h"
#include "eval/symbolic/processor_names.h"
#include "exchange/clipboard.h"

#include <algorithm>

namespace solvane {
namespace {

// Both limits hold only when the caller asks for them. A text of exactly 4096 characters and a
// tree that counts exactly 2501 still pass.
constexpr std::size_t longest_reply = 4096;
constexpr int most_reply_nodes = 2501;
constexpr int empty_reply_status = 5;

// Writes 12345.0E2 as 1.2345*10^6.
std::string normalize_kernel_exponents(std::string_view text) {
    constexpr std::string_view mark = ".0E";
    std::string result;
    for (std::size_t at = text.find(mark); at != std::string_view::npos; at = text.find(mark)) {
        // The digits before the mark are gathered backwards. Where there are none, the exponent is
        // treated as missing, the text is copied through the mark unchanged, and the search goes
        // on behind it.
        std::size_t start = at;
        while (start > 0 && is_digit(text[start - 1]))
            --start;
        const std::string_view digits = text.substr(start, at - start);
        text_scanner after(text.substr(at + mark.size()));
        const bool is_negative = after.literal("-");
        const std::optional<int> exponent = digits.empty() ? std::nullopt : after.integer();
        if (!exponent) {
            result += text.substr(0, at + mark.size());
            text.remove_prefix(at + mark.size());
            continue;
        }
        // Moving the point to just behind the first digit raises the exponent by the number of
        // digits it passes. For 123.0E-5 the shift is 2, so the written exponent goes from -5 to
        // -3 and the result is 1.23*10^-3.
        const long long shift = std::ssize(digits) - 1;
        result.append(text.substr(0, start + 1)).append(".").append(digits.substr(1));
        result +=
            format_text("*10^%s%lld", is_negative ? "-" : "", is_negative ? *exponent - shift : *exponent + shift);
        text = after.rest();
    }
    return result.append(text);
}

// Layout puts stored parentheses round compound bases, so a tower of powers can come out deeper than the stored form
// allows. Such a tree could not be read back, so it is tried on a copy first.
bool is_too_deep_once_laid_out(const expr_node* tree) {
    eqn_region* trial = new_equation_region(nullptr, copy_expr_tree(tree));
    layout_equation(trial);
    // The depth is measured on the trial's root after layout and before the region is freed. The
    // caller's tree is not touched.
    const bool is_too_deep = is_nested_deeper_than(trial->root, max_nesting_depth);
    free_equation_region(trial);
    return is_too_deep;
}

expr_node* discard_huge_result() {
    offer_reply_as_text(message::discarding_huge_result);
    abandon_symbolic_operation(symbolic_outcome::failed);
    return nullptr;
}

} // namespace

// The text is planted as a reply of one item, so it takes the same path as the processor's own.
// This overwrites the shared reply, buffer and status. The size limits are off, but the nesting
// limits still apply.
expr_node* parse_expression_text(std::string_view text) {
    symbolic_state.current_symbolic_reply = {{0, std::string(text)}};
    symbolic_state.symbolic_status = symbolic_outcome::ok;
    return read_symbolic_result(false);
}

void abandon_symbolic_operation(symbolic_outcome why) {
    if (!symbolic_operation_failed())
        symbolic_state.symbolic_status = why;
}

int collect_kernel_reply() {
    std::string& buffer = symbolic_state.symbolic_command_buffer;
    buffer.clear();
    int result = 0;
    for (const symbolic_reply_item& item : symbolic_state.current_symbolic_reply) {
        // This test must come before the next one, because its status is also above
        // last_result_status and would be taken for an error.
        if (item.status == symbolic_reply_item::nothing_to_show)
            continue;
        if (item.status > symbolic_reply_item::last_result_status)
            return item.status;
        buffer += normalize_kernel_exponents(item.text);
        // The verdict is made anew after each item, so an empty text followed by one with content
        // still gives 0.
        result = buffer.empty() ? empty_reply_status : 0;
    }
    return result;
}

expr_node* read_symbolic_result(bool limit_size) {
    if (collect_kernel_reply() != 0)
        return nullptr;
    // The reader's tokens are views into this copy, so it has to outlive the call of
    // read_linear_text.
    const std::string text = symbolic_state.symbolic_command_buffer;
    if (limit_size && text.size() > longest_reply)
        return discard_huge_result();
    owned_tree tree = read_linear_text(text);
    if (!tree)
        return nullptr;
    const owned_tree root = join_trees(node_kind::root, nullptr, std::move(tree));
    add_missing_parentheses(root.get());
    // The count follows the adding of parentheses, so those that were added weigh in as well.
    if (limit_size && count_tree_nodes(root.get()) > most_reply_nodes)
        return discard_huge_result();
    if (is_too_deep_once_laid_out(root->right)) {
        abandon_symbolic_operation(symbolic_outcome::unreadable);
        return nullptr;
    }
    // The subtree is detached before `root` goes out of scope, and release() hands it to the
    // caller, who must free it.
    return take_subtree(root->right).release();
}

void copy_kernel_text_to_clipboard(std::string_view text) {
    clipboard_clear();
    clipboard_put_text(decode_kernel_name(text));
}

void offer_reply_as_text(message question) {
    // The unattended test comes first, so no question appears then. The text offered is whatever
    // collect_kernel_reply() last left in the buffer.
    if (!symbolic_state.is_unattended && ask_yes_no(question))
        copy_kernel_text_to_clipboard(symbolic_state.symbolic_command_buffer);
}

void warn_about_reply(message warning) {
    if (!symbolic_state.is_unattended)
        show_warning(warning);
}

int count_tree_nodes(const expr_node* tree) {
    int count = 0;
    // A parens node round b+1 gives 5: two for the parentheses and one each for the plus, b and 1.
    for_each_node(tree, [&](const expr_node* node) { count += node->is(node_kind::parens) ? 2 : 1; });
    return count;
}

} // namespace solvane
