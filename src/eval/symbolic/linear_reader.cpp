// The scanner and the precedence parser of one-line expression text.

#include "eval/symbolic/linear_reader.h"

#include "core/base/text.h"
#include "equation/syntax/name_editing.h"
#include "equation/syntax/operator_table.h"
#include "eval/symbolic/expression_text.h"
#include "eval/symbolic/processor_forms.h"
#include "eval/symbolic/processor_names.h"
#include "resources/message.h"

#include <algorithm>

namespace solvane {
namespace {

// Bounds the recursion of read_expression(). The outermost call counts as one, so 399 open
// parentheses round a single name still pass here and one more is refused.
constexpr int deepest_nesting = 400;
// Each of these ends a word. The point is absent, so 1.5 stays one word, and word_length() looks
// for the two points of a range by itself. A delimiter without a row in the table below makes the
// text unreadable.
constexpr std::string_view delimiters = "\"`@!#$&'()*+,-/:;<=>[]^{|}";
// These are tried before single characters, so that <= is not split into < and =.
constexpr std::string_view two_character_operators[] = {"**", "..", "<=", "<>", ">="};

struct special_name {
    std::string_view text;
    node_kind kind;
};

// A word counts only after an ampersand.
constexpr special_name kernel_special_name_table[] = {
    {"^", node_kind::power},
    {"*", node_kind::times},
    {"/", node_kind::divide},
    {"-", node_kind::minus},
    {"+", node_kind::plus},
    {",", node_kind::sequence},
    {"..", node_kind::range},
    {"!", node_kind::factorial},
    {">", node_kind::gthan},
    {"<", node_kind::lthan},
    {"=", node_kind::equals},
    {">=", node_kind::gteq},
    {"<=", node_kind::lteq},
    {"<>", node_kind::notequals},
    {"(", node_kind::lparen},
    {"[", node_kind::lparen},
    {"{", node_kind::lparen},
    {")", node_kind::nclose},
    {"]", node_kind::nclose},
    {"}", node_kind::nclose},
    {"sqrt", node_kind::sqrt},
    {"abs", node_kind::absval},
    {"diff", node_kind::derivative},
    {"slvn_crossprod", node_kind::crossprod},
    {"transpose", node_kind::transpose},
    {"submatrix", node_kind::matcol},
    {"slvn_sigmasum", node_kind::sigmasum},
    {"indef_int", node_kind::indefintg},
};

// Left in a reply, these words mean that the processor has found no closed form.
constexpr std::pair<std::string_view, message> unevaluated_forms[] = {
    {"int", message::no_closed_form_integral},
    {"sum", message::no_closed_form_sum},
    {"product", message::no_closed_form_product},
};

struct symbolic_token {
    node_kind kind = node_kind::null; // at the end
    std::string_view text;
    // Set when a bracket follows the word with no blank between, which makes the bracket a
    // subscript and not an argument list.
    bool is_indexed = false;
};

std::optional<node_kind> special_kind(std::string_view text) {
    const special_name* row = std::ranges::find(kernel_special_name_table, text, &special_name::text);
    return row == std::end(kernel_special_name_table) ? std::nullopt : std::optional(row->kind);
}

// Gives 3 for "1.5" but 1 for "1..5". Zero means that a blank, a symbol or the end comes first.
std::size_t word_length(std::string_view text) {
    std::size_t length = 0;
    while (length < text.size() && !is_blank(text[length]) && delimiters.find(text[length]) == std::string_view::npos &&
           !text.substr(length).starts_with(".."))
        ++length;
    return length;
}

// As when typed, but that a range stands inside an argument list and not round it.
int binding_of(node_kind kind) {
    return kind == node_kind::range ? precedence(node_kind::sequence) + 1 : precedence(kind);
}

// Also decides whether a token that follows a finished operand is applied to it. A minus arrives
// as the binary kind, and read_operand() turns it into uminus before asking here.
bool starts_operand(node_kind kind) {
    return kind == node_kind::name || kind == node_kind::lparen || (has_right_operand(kind) && !has_left_operand(kind));
}

// Compares the word as it stands in the reply, before any translation, so the same word behind a
// font prefix passes. A refused word has already been reported to the user when this returns
// false.
bool is_usable_word(std::string_view word) {
    for (const auto& [form, warning] : unevaluated_forms) {
        if (word == form) {
            warn_about_reply(warning);
            return false;
        }
    }
    if (word == "where" || word == "D") {
        offer_reply_as_text(message::result_special);
        return false;
    }
    return true;
}

std::optional<tagged_name> usable_name(const symbolic_token& token) {
    return is_usable_word(token.text) ? translate_name_in(token.text) : std::nullopt;
}

// Gives a placeholder instead of null, so the callers can go on joining trees while they unwind.
// The status set here makes read_all() return null in the end.
owned_tree unreadable() {
    abandon_symbolic_operation(symbolic_outcome::unreadable);
    return owned_tree(new_null_node());
}

// A precedence parser with one token of lookahead: `token_` is the next token to use and `rest_`
// is the text behind it. Errors are not passed up through return values but recorded in
// symbolic_state, which each step consults. An object reads one text, once.
class linear_parser {
public:
    explicit linear_parser(std::string_view text) : rest_(text) { advance(); }

    owned_tree read_all() {
        owned_tree tree = read_expression(0);
        // A token still waiting after the outermost expression, such as one that no operator takes
        // up, spoils the whole text.
        if (token_.kind != node_kind::null)
            abandon_symbolic_operation(symbolic_outcome::unreadable);
        return symbolic_operation_failed() ? nullptr : std::move(tree);
    }

private:
    // After a failure each token is the end token, so the open calls run out without scanning
    // further.
    void advance() { token_ = symbolic_operation_failed() ? symbolic_token{} : scan_symbolic_token(); }

    std::string_view take(std::size_t length) {
        const std::string_view taken = rest_.substr(0, length);
        rest_.remove_prefix(taken.size());
        return taken;
    }

    symbolic_token scan_symbolic_token() {
        take(count_leading_blanks(rest_));
        if (rest_.empty())
            return {};
        // An ampersand is dropped only when a word follows it directly. So &sqrt is the operator
        // and plain sqrt a name, while a marked word without a row, such as &angle, becomes the
        // name angle. A lone ampersand is refused below as an unknown symbol.
        const bool is_marked = rest_.starts_with('&') && word_length(rest_.substr(1)) > 0;
        take(is_marked ? 1 : 0);
        if (const std::string_view word = take(word_length(rest_)); !word.empty()) {
            const node_kind kind = is_marked ? special_kind(word).value_or(node_kind::name) : node_kind::name;
            // A bracket straight after MATRIX opens its argument, so that word is never marked as
            // indexed.
            return {kind, word, rest_.starts_with('[') && word != "MATRIX"};
        }
        const std::string_view symbol =
            take(std::ranges::count(two_character_operators, rest_.substr(0, 2)) > 0 ? 2 : 1);
        if (!special_kind(symbol))
            abandon_symbolic_operation(symbolic_outcome::unreadable);
        return {special_kind(symbol).value_or(node_kind::null), symbol};
    }

    // Takes the operators that bind more tightly than `floor`, so that equal ones group from the left.
    owned_tree read_expression(int floor) {
        // The count is not lowered on this way out, which does no harm to the reading because it
        // has failed by then.
        if (++depth_ > deepest_nesting)
            return unreadable();
        owned_tree left = read_operand();
        for (;;) {
            // Two operands side by side, as in f(x), form a pair. No operator token stands between
            // them, so none is skipped before the right side is read.
            const bool is_application = starts_operand(token_.kind);
            const node_kind kind = is_application ? node_kind::pair : token_.kind;
            if (!has_left_operand(kind) || binding_of(kind) <= floor || symbolic_operation_failed())
                break;
            if (!is_application)
                advance();
            // The operator's own binding is the floor for its right side. In a-b-c the right side
            // of the first minus stops at the second, which gives (a-b)-c. A postfix operator such
            // as the factorial has no right side.
            owned_tree right = has_right_operand(kind) ? read_expression(binding_of(kind)) : nullptr;
            // Both operands are complete at this point, so rewriting goes from the inside out. The
            // rewritten tree becomes the left operand of whatever follows.
            left = rewrite_kernel_forms(join_trees(kind, std::move(left), std::move(right)), has_met_root_form_);
        }
        --depth_;
        return left;
    }

    owned_tree read_operand() {
        const symbolic_token first = token_;
        const node_kind kind = first.kind == node_kind::minus ? node_kind::uminus : first.kind;
        // The token is left in place for the caller, so a* becomes a product of a and a
        // placeholder.
        if (!starts_operand(kind))
            return owned_tree(new_null_node());
        // Has to precede the branches: read_name() and read_group_contents() expect `token_` to
        // lie behind the token they were entered for.
        advance();
        if (kind == node_kind::name)
            return read_name(first);
        if (kind == node_kind::lparen)
            return join_trees(node_kind::closed_parens, nullptr, read_group_contents());
        return join_trees(key_kind_gets_grouping(kind) ? grouped(kind) : kind, nullptr,
                          read_expression(binding_of(kind)));
    }

    // The end of the text closes whatever is open.
    owned_tree read_group_contents() {
        owned_tree contents = read_expression(0);
        // The three closing characters share one kind, as do the three opening ones, so (a] reads
        // like (a).
        if (token_.kind == node_kind::nclose)
            advance();
        return contents;
    }

    // Words in a row run together into one name, as they do when they are typed, and keep the first word's font.
    owned_tree read_name(const symbolic_token& token) {
        std::optional<tagged_name> name = usable_name(token);
        symbolic_token last = token;
        // An indexed word ends the row, because its bracket belongs to the finished name. So ab
        // cd[2] is the name abcd with subscript 2.
        while (name && !last.is_indexed && token_.kind == node_kind::name) {
            last = token_;
            advance();
            const std::optional<tagged_name> next = usable_name(last);
            name = next ? std::optional(tagged_name{name->text + next->text, name->tag}) : std::nullopt;
        }
        if (!name)
            return unreadable();
        // The limit applies to the translated words after they have been joined, and a name of
        // exactly the greatest length passes.
        if (name->text.size() > max_name_length) {
            offer_reply_as_text(message::result_name_too_long);
            return unreadable();
        }
        owned_tree leaf = new_tagged_leaf(*name);
        if (!last.is_indexed)
            return leaf;
        // The waiting token is the opening bracket that is_indexed announced, and it must go
        // before the contents are read.
        advance();
        return join_trees(node_kind::subscript, std::move(leaf), read_group_contents());
    }

    // Views the caller's text, as do the tokens cut from it.
    std::string_view rest_;
    symbolic_token token_;
    int depth_ = 0;
    bool has_met_root_form_ = false;
};

} // namespace

// Does not reset the symbolic status. If that is not ok on entry, no token is scanned and the
// result is null.
owned_tree read_linear_text(std::string_view text) {
    return linear_parser(text).read_all();
}

} // namespace solvane
