// Most operators become calls of the processor's companion library, by way of a table of patterns.

#include "eval/symbolic/translation.h"

#include "core/base/messages.h"
#include "core/base/number_text.h"
#include "core/base/text.h"
#include "core/tree/expr_node.h"
#include "core/tree/matrix_template.h"
#include "eval/symbolic/expression_text.h"
#include "eval/symbolic/processor_names.h"
#include "eval/symbolic/symbolic_link.h"
#include "eval/units/unit_systems.h"
#include "eval/values/names.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace solvane {
namespace {

// Turns an expression tree into one line of command text. The walk starts in translate_to_kernel
// and recurses through translator::write, which checks the limits and the symbolic status before
// it passes a node on. Some kinds have a method of their own, and the rest are looked up in a
// table of patterns, whose operands go back through write. The text grows in a single string as
// the walk proceeds. A failure is recorded in the shared symbolic status, not returned, so the
// status must be read before the text is used.
constexpr std::size_t longest_command = 9999;
// Bounds the recursion so that a very deep tree fails cleanly instead of exhausting the stack. The
// root is at depth 0, so 2001 levels pass.
constexpr int deepest_nesting = 2000;

struct operator_pattern {
    node_kind kind;
    std::string_view text; // braces hold the way to an operand: {r} is the right one, {rl} that one's left
};

// An empty pattern writes nothing and raises no failure, whereas a kind without a row makes the
// translation fail. For the kinds with bounds, such as the integral, {ll} and {lr} are the two
// ends of the range, {rl} the variable and {rr} the body.
constexpr operator_pattern kernel_operator_table[] = {
    {node_kind::eroot, "{r}"},
    {node_kind::serror, "{r}"},
    {node_kind::nerror, "{r}"},
    {node_kind::parens, "({r})"},
    {node_kind::uminus, "slvn_uminus({r})"},
    {node_kind::sqrt, "sqrt({r})"},
    {node_kind::absval, "slvn_abs({r})"},
    {node_kind::conjugate, "slvn_conj({l})"},
    {node_kind::transpose, "slvn_transpose({l})"},
    {node_kind::sigmasum, " &slvn_sigmasum {r}"},
    {node_kind::factorial, "{l}!"},
    {node_kind::define, "{l}:={r}"},
    {node_kind::range, "{l}..{r}"},
    {node_kind::sequence, "{l},{r}"},
    {node_kind::gthan, "{l}>{r}"},
    {node_kind::lthan, "{l}<{r}"},
    {node_kind::equals, "{l}={r}"},
    {node_kind::gteq, "{l}>={r}"},
    {node_kind::lteq, "{l}<={r}"},
    {node_kind::notequals, "{l}<>{r}"},
    {node_kind::plus, "slvn_add({l},{r})"},
    {node_kind::eqnsplit, "slvn_add({l},{r})"},
    {node_kind::minus, "slvn_biminus({l},{r})"},
    {node_kind::times, "slvn_multiply({l},{r})"},
    {node_kind::crossprod, "slvn_crossprod({l},{r})"},
    {node_kind::divide, "slvn_divide({l},{r})"},
    {node_kind::power, "slvn_power({l},{r})"},
    {node_kind::derivative, "diff({r},{l})"},
    {node_kind::indefintg, "indef_int({r},{l})"},
    {node_kind::integral, "int({rr},{rl}={ll}..{lr})"},
    {node_kind::vbindsum, "sum({rr},{rl}={ll}..{lr})"},
    {node_kind::vbindprod, "product({rr},{rl}={ll}..{lr})"},
    {node_kind::nthderiv, "diff({rr},{rl}${l})"},
    {node_kind::limit, "slvn_limit({rr},{rl}={l})"},
    {node_kind::limitplus, "limitplus({rr},{rl}={l},right)"},
    {node_kind::limitmin, "limitminus({rr},{rl}={l},left)"},
    {node_kind::bracket, ""},
    {node_kind::vstack, ""},
    {node_kind::compute, ""},
    {node_kind::func, ""},
};

// These, like the graphic kinds, are refused with a message. Other kinds without a pattern only
// set the status.
constexpr node_kind non_symbolic_kinds[] = {node_kind::null,   node_kind::odisp,    node_kind::lparen,
                                            node_kind::ovalue, node_kind::opholder, node_kind::globeq};

// A letter's place here is its column in suffix_units. The order is not that of base_dimension,
// which puts mass first, so the two cannot share an index.
constexpr std::string_view dimension_suffixes = "LMTQK";

// For each unit system, in the order of the suffixes.
constexpr std::array<std::array<std::string_view, dimension_suffixes.size()>, 4> suffix_units{{
    {"`1L`", "`1M`", "sec", "`1Q`", "`1K`"},
    {"m", "kg", "sec", "coul", "K"},
    {"cm", "gm", "sec", "statcoul", "K"},
    {"ft", "lb", "sec", "coul", "R"},
}};

tagged_name name_of(const expr_node* leaf) {
    return {leaf->text, name_font(leaf)};
}

// A matrix can be a parens node too; without the second test its element list would be taken for
// the contents of a group.
bool is_plain_group(const expr_node* node) {
    return node->is(node_kind::parens) && !is_matrix_node(node);
}

// Strips one pair only: (3) gives 3, but ((3)) gives (3), which integer_literal then rejects.
const expr_node* without_parentheses(const expr_node* node) {
    return is_plain_group(node) ? node->right : node;
}

std::optional<int> integer_literal(const expr_node* node) {
    node = without_parentheses(node);
    return node->is(node_kind::name) && is_all_digits(node->text) ? parse_integer(node->text) : std::nullopt;
}

// The caller must first check that the digits fit. The result of from_chars is not looked at, and
// a number out of range would come out as 0. "1F" in radix 16 gives "31".
std::string in_decimal(std::string_view digits, int radix) {
    unsigned long long value = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), value, radix);
    return std::to_string(value);
}

std::string translate_number_out(const expr_node* leaf) {
    const std::string& text = leaf->text;
    // Leaves with empty text end here, so the code below may take off a last character.
    if (text.empty() || is_name_operand(leaf))
        return translate_name_out(name_of(leaf), false);
    // A leading point gets a zero: ".5" is written as "0.5".
    if (is_decimal_number(text))
        return text.starts_with('.') ? "0" + text : text;
    const std::string digits = text.substr(0, text.size() - 1);
    const char suffix = text.back();
    if (to_upper(suffix) == 'H' && hex_literal_fits(digits))
        return in_decimal(digits, 16);
    if (to_upper(suffix) == 'O' && octal_literal_fits(digits))
        return in_decimal(digits, 8);
    // "3i" becomes "(3*I)". Only the small letters count, unlike the radix and dimension suffixes,
    // which may be in either case.
    if (is_decimal_number(digits) && (suffix == 'i' || suffix == 'j'))
        return "(" + digits + "*I)";
    // The unit system's number picks the row: "5L" becomes "(5*m)" in MKS and "(5*`1L`)" with no
    // system.
    if (const std::size_t place = dimension_suffixes.find(to_upper(suffix));
        is_decimal_number(digits) && place != std::string_view::npos)
        return "(" + digits + "*" + std::string(suffix_units[static_cast<int>(current_unit_system())][place]) + ")";
    return translate_name_out(name_of(leaf), false);
}

class translator {
public:
    std::string text;

    void write(const expr_node* node) {
        // A missing operand arrives here as null and counts as untranslatable. The length is
        // tested before a node is written, so the text can still pass the limit by what the last
        // node adds.
        if (!node || depth_ > deepest_nesting || text.size() > longest_command)
            abandon_symbolic_operation(symbolic_outcome::untranslatable);
        // Abandoning only sets the status and the walk goes on, so this test is what stops it:
        // after a failure no further node is written, though patterns already begun still add
        // their own characters.
        if (symbolic_operation_failed())
            return;
        ++depth_;
        write_by_kind(node);
        --depth_;
    }

private:
    static void refuse(message why, symbolic_outcome outcome = symbolic_outcome::failed) {
        show_error_message(why);
        abandon_symbolic_operation(outcome);
    }

    void write_by_kind(const expr_node* node) {
        // This has to come before the table, whose parens pattern would otherwise take a matrix
        // for a group.
        if (is_matrix_node(node))
            return translate_matrix_out(node->right);
        // Without this case e^x would go out by the general pattern for powers. Only the text of
        // the base is compared.
        if (node->is(node_kind::power) && node->left->is(node_kind::name) && node->left->text == "e")
            return write_pattern("exp({r})", node);
        switch (plain_kind(node->kind)) {
        case node_kind::name: text += translate_number_out(node); return;
        case node_kind::inarray: return translate_matrix_out(node);
        case node_kind::sum: return write_range_operator("sum", node);
        case node_kind::prod: return write_range_operator("product", node);
        case node_kind::vectorize: return write_vectorize(node);
        case node_kind::subscript: return write_subscript(node);
        case node_kind::matcol: return write_column(node);
        case node_kind::pair: return write_application(node);
        default: return write_from_table(node);
        }
    }

    void write_from_table(const expr_node* node) {
        const node_kind kind = plain_kind(node->kind);
        const operator_pattern* row = std::ranges::find(kernel_operator_table, kind, &operator_pattern::kind);
        if (row != std::end(kernel_operator_table))
            write_pattern(row->text, node);
        else if (is_graphic_kind(kind) || std::ranges::count(non_symbolic_kinds, kind) > 0)
            refuse(message::non_symbolic_operators, symbolic_outcome::untranslatable);
        else
            abandon_symbolic_operation(symbolic_outcome::untranslatable);
    }

    // Each opening brace starts again at the node, each letter moves to an operand, and the
    // closing brace writes the node reached. For {rl} that is right, then left. A step from a
    // missing operand stays null, which write refuses. Braces cannot be literal text, so names
    // spliced into a pattern must not contain them.
    void write_pattern(std::string_view pattern, const expr_node* node) {
        const expr_node* operand = nullptr;
        bool in_braces = false;
        for (const char c : pattern) {
            if (c == '{')
                operand = node;
            else if (c == '}')
                write(operand);
            else if (!in_braces)
                text += c;
            else if (operand)
                operand = c == 'l' ? left_operand(operand) : right_operand(operand);
            in_braces = c == '{' || (in_braces && c != '}');
        }
    }

    void write_range_operator(const std::string& name, const expr_node* node) {
        // The path {lr} takes the contents of a parenthesised left operand, so the call does not
        // get a second pair of parentheses.
        write_pattern(name + (is_plain_group(node->left) ? "({r},{lr})" : "({r},{l})"), node);
    }

    void write_vectorize(const expr_node* node) {
        const expr_node* call = without_parentheses(node->left);
        // The operand must be a named function applied to a group, as f(x), with at most one pair
        // of parentheses around the whole. It becomes map(f,x), where {rr} is the group's
        // contents.
        if (!call->is(node_kind::pair) || !call->left->is(node_kind::name) || !is_plain_group(call->right))
            return refuse(message::vectorize_needs_function);
        text += "map(" + translate_call_out(name_of(call->left));
        write_pattern(",{rr})", call);
    }

    void write_subscript(const expr_node* node) {
        const std::string origin = "," + std::to_string(symbolic_origin());
        const std::string indices = is_plain_group(node->right) ? "{rr}" : "{r}";
        const bool has_two = without_parentheses(node->right)->is(node_kind::sequence);
        // The target of a definition is written with square brackets, other uses as a call that
        // reads the element. With ORIGIN 1, v with index 2 gives v[2,1] as a target and
        // rvec(v,2,1) elsewhere; M with indices 1,2 gives M[1,2] and rmat(M,1,2,1).
        if (node_is(node->parent, node_kind::define) && node->parent->left == node)
            write_pattern("{l}[" + indices + (has_two ? "" : origin) + "]", node);
        else
            write_pattern((has_two ? "rmat({l}," : "rvec({l},") + indices + origin + ")", node);
    }

    void write_column(const expr_node* node) {
        // The column must be a literal because the shift by ORIGIN is worked out here, not by the
        // processor.
        const std::optional<int> column = integer_literal(node->right);
        if (!column)
            return refuse(message::column_index_not_integer);
        // Columns are sent counted from 1: with ORIGIN 0, column 0 becomes 1. The 1LL makes the
        // sum long long, so a large index cannot overflow an int.
        write_pattern("slvn_col({l}," + std::to_string(*column + 1LL - symbolic_origin()) + ")", node);
    }

    void write_application(const expr_node* node) {
        // A right side without parentheses is written straight after the left one. With
        // parentheses it is a call, and then the left side must be a name.
        if (!node->right->is(node_kind::parens))
            write_pattern("{l}{r}", node);
        else if (node->left->is(node_kind::name))
            translate_matrix_function_out(node);
        else
            refuse(message::illegal_function_syntax);
    }

    void translate_matrix_function_out(const expr_node* call) {
        const std::string& name = call->left->text;
        if (name == "slvn_eigenvals") {
            write_pattern("convert([slvn_eigenvals({rr})],array)", call);
        } else if (name != "identity") {
            text += name == "eigenvec" ? "&eigenvec" : translate_call_out(name_of(call->left));
            // The pattern supplies the parentheses and {rr} the arguments inside the group; {r}
            // would write the parentheses twice.
            write_pattern("({rr})", call);
        } else if (const std::optional<int> size = integer_literal(call->right)) {
            // With ORIGIN 1, identity(3) becomes slvn_identity(3,1).
            text += format_text("slvn_identity(%d,%d)", *size, symbolic_origin());
        } else {
            refuse(message::identity_needs_integer);
        }
    }

    // Elements hang on the right of links chained through left, column by column. With two rows,
    // places 0, 1 and 2 are (1,1), (2,1) and (1,2). The chain must end in a node of another kind,
    // because the loop tests the kind and not for null.
    void translate_matrix_out(const expr_node* link) {
        const int rows = matrix_rows(link);
        text += format_text("array(sparse,1..%d,1..%d,[", rows, matrix_cols(link));
        for (int place = 0; link->is(node_kind::inarray); ++place, link = link->left) {
            text += format_text("%s(%d,%d)=", place == 0 ? "" : ",", place % rows + 1, place / rows + 1);
            write(link->right);
        }
        text += "])";
    }

    // The number of write calls now open; each raises it on entry to a node and lowers it on the
    // way out.
    int depth_ = 0;
};

} // namespace

std::string translate_to_kernel(const expr_node* node) {
    translator writer;
    writer.write(node);
    // Catches text that the last node pushed over the limit, after the final test in write.
    if (writer.text.size() > longest_command)
        abandon_symbolic_operation(symbolic_outcome::untranslatable);
    // A member of a local object is not moved by a plain return, so without std::move the text
    // would be copied.
    return std::move(writer.text);
}

} // namespace solvane
