// Numbers and tables from other programs, read as expressions.

#include "exchange/value_text.h"

#include "core/base/number_text.h"
#include "core/base/status_bar.h"
#include "core/base/text.h"
#include "core/tree/owned_tree.h"
#include "core/tree/tree_walk.h"
#include "equation/edit/equation_region.h"
#include "eval/binding/leaves.h"
#include "eval/symbolic/expression_text.h"
#include "eval/values/checked_arithmetic.h"
#include "eval/values/names.h"
#include "exchange/clipboard.h"
#include "resources/message.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace solvane {
namespace {

constexpr long long most_pasted_cells = 400;
constexpr long long longest_matrix_expression = 10000;

// Lines may end in CR LF, CR or LF, and the last one need not end at all.
std::vector<std::string_view> table_rows(std::string_view text) {
    std::vector<std::string_view> rows;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find_first_of("\r\n"), text.size());
        rows.push_back(text.substr(0, end));
        text.remove_prefix(end);
        text.remove_prefix(text.starts_with("\r\n") ? 2 : std::min<std::size_t>(text.size(), 1));
    }
    return rows;
}

std::optional<table_size> text_table_size(std::string_view text) {
    // Two searches for one character each, which take a long text in large steps, as a search for either cannot.
    const bool has_line_end = text.find('\n') != std::string_view::npos || text.find('\r') != std::string_view::npos;
    if (text.find(' ') != std::string_view::npos || !has_line_end)
        return std::nullopt;
    const std::vector<std::string_view> rows = table_rows(text);
    return table_size{static_cast<int>(rows.size()), static_cast<int>(std::ranges::count(rows.front(), '\t')) + 1};
}

// The length of the longest cell of a table, or of the text that is none.
long long longest_value(std::string_view text, bool is_table) {
    if (!is_table)
        return std::ssize(text);
    long long longest = 0;
    for (std::string_view row : table_rows(text)) {
        for (std::size_t tab = row.find('\t'); tab != std::string_view::npos; tab = row.find('\t')) {
            longest = std::max<long long>(longest, static_cast<long long>(tab));
            row.remove_prefix(tab + 1);
        }
        longest = std::max<long long>(longest, std::ssize(row));
    }
    return longest;
}

// Lines of one word each, as text regions and shells copy them, are no column of variables.
bool is_list_of_words(std::string_view text) {
    return text.find_first_of("\t\r") == std::string_view::npos &&
           !std::ranges::all_of(table_rows(text), is_value_text);
}

long long cell_count(table_size size) {
    return static_cast<long long>(size.rows) * size.columns;
}

std::size_t leading_digit_count(std::string_view text) {
    return static_cast<std::size_t>(std::ranges::find_if_not(text, is_digit) - text.begin());
}

// Whether `text` begins with the "i" or "j" that makes a whole number imaginary, as in "3E-2i", and not a letter of a
// longer word or number.
bool is_imaginary_suffix(std::string_view text) {
    if (!text.starts_with('i') && !text.starts_with('j'))
        return false;
    if (text.size() == 1)
        return true;
    const char next = text[1];
    return !is_letter(next) && !is_digit(next) && next != '.' && next != decimal_separator();
}

// Whether the letter between two texts is that of "1E5" or "1E5i", and not a digit of "1E5h" or a part of a name.
bool is_unsigned_exponent(std::string_view before, std::string_view after) {
    const std::size_t last_other = before.find_last_not_of("0123456789.");
    const bool follows_number =
        last_other + 1 < before.size() && (last_other == std::string_view::npos || !is_letter(before[last_other]));
    const std::size_t digits = leading_digit_count(after);
    const std::string_view past_digits = after.substr(digits);
    return follows_number && digits > 0 &&
           (past_digits.empty() || !is_letter(past_digits.front()) || is_imaginary_suffix(past_digits));
}

// The digits that `text` begins with, and the decimal separators among them.
std::size_t exponent_length(std::string_view text) {
    return static_cast<std::size_t>(
        std::ranges::find_if_not(
            text, [](char character) { return is_digit(character) || character == decimal_separator(); }) -
        text.begin());
}

// Whether `text` begins with the letter of an exponent to the number that `before` ends in.
bool starts_exponent(std::string_view before, std::string_view text) {
    if (text.empty() || to_upper(text.front()) != 'E')
        return false;
    const std::string_view after = text.substr(1);
    return after.starts_with('+') || after.starts_with('-') || is_unsigned_exponent(before, after);
}

// The decimal number that ends `text`, or 0.
double number_before(std::string_view text) {
    std::string number(text.substr(text.find_last_not_of(std::string("0123456789") + decimal_separator()) + 1));
    std::ranges::replace(number, decimal_separator(), '.');
    double value = 0;
    std::from_chars(number.data(), number.data() + number.size(), value);
    return value;
}

// Whether `mantissa` times ten to the power that `digits` begins with lies above the checked range, where its
// calculation could only overflow: first the power, as `checked_power` finds it, then the product.
bool overflows_as_written(double mantissa, std::string_view digits) {
    constexpr int decimal_base = 10;
    double exponent = 0;
    for (const char digit : digits.substr(0, leading_digit_count(digits)))
        exponent = exponent * decimal_base + (digit - '0');
    if (std::log2(decimal_base) * exponent > largest_checked_exponent + 1)
        return true;
    return mantissa != 0 &&
           binary_exponent(mantissa) + binary_exponent(std::pow(decimal_base, exponent)) > largest_checked_exponent;
}

// A number such as 1E99999. Its exponent is told from a hexadecimal digit as exponent_to_power_of_ten tells it.
bool has_number_beyond_range(std::string_view text) {
    for (std::size_t at = 1; at < text.size(); ++at) {
        const std::string_view before = text.substr(0, at);
        const std::string_view after = text.substr(at + 1);
        const bool has_sign = after.starts_with('+') || after.starts_with('-');
        const bool is_exponent = to_upper(text[at]) == 'E' &&
                                 (is_digit(before.back()) || before.back() == decimal_separator()) &&
                                 (has_sign || is_unsigned_exponent(before, after));
        if (is_exponent && !after.starts_with('-') &&
            overflows_as_written(number_before(before), after.substr(has_sign ? 1 : 0)))
            return true;
    }
    return false;
}

void append_table_row(std::string& expression, std::string_view row) {
    for (char before = '\t'; !row.empty(); before = expression.back()) {
        const char character = row.front();
        if (to_upper(character) == 'E' && (is_digit(before) || before == '.')) {
            row = exponent_to_power_of_ten(row, expression);
            continue;
        }
        const bool is_unit =
            (character == 'i' || character == 'j') && (before == '*' || before == '+' || before == '-');
        if (character == '\t')
            expression += ',';
        else if (character == decimal_separator())
            expression += '.';
        else
            expression += is_unit ? 'I' : character;
        row.remove_prefix(1);
    }
}

std::string table_text_to_matrix_expr(std::string_view text) {
    std::string expression = "MATRIX([";
    for (const std::string_view row : table_rows(text)) {
        expression += expression.ends_with(']') ? ",[" : "[";
        append_table_row(expression, row);
        expression += ']';
    }
    return expression + "])";
}

// A comma that groups thousands would be taken for the end of a cell.
bool has_stray_comma(std::string_view text) {
    return decimal_separator() != ',' && text.find(',') != std::string_view::npos &&
           text.find('(') == std::string_view::npos;
}

expr_node* parse_table_text_as_matrix(std::string_view text, table_size size) {
    constexpr int room_for_a_row = 3;
    constexpr int room_for_a_cell = 5;
    constexpr int room_round_the_rows = 17;
    const long long length =
        std::ssize(text) + room_for_a_row * size.rows + room_for_a_cell * cell_count(size) + room_round_the_rows;
    if (length > longest_matrix_expression) {
        status_show_message(message::matrix_too_large);
        return nullptr;
    }
    return has_stray_comma(text) ? nullptr : parse_expression_text(table_text_to_matrix_expr(text));
}

expr_node* parse_text_table(std::string_view text, table_size size) {
    if (cell_count(size) == 1)
        return parse_number_string(table_rows(text).front());
    return parse_table_text_as_matrix(text, size);
}

// The placeholder that ends a matrix's chain of elements is none.
bool is_missing_operand(const expr_node* node) {
    return node->is(node_kind::null) && !(node_is(node->parent, node_kind::inarray) && node->parent->left == node);
}

// A number such as "1.2.3" or "7e", which would show "error in constant" where it lands.
bool is_unreadable_number(const expr_node* node) {
    return node->is(node_kind::name) && !node->text.empty() && !is_name_operand(node) &&
           !read_number_literal(node->text);
}

// Nobody is there to fill in what a text such as "1+" leaves open, nor to mend a number that does not read as one.
bool has_unusable_leaf(const expr_node* tree) {
    return find_node(tree, [](const expr_node* node) {
               return is_missing_operand(node) || is_unreadable_number(node);
           }) != nullptr;
}

// Reading may already have said why there is no tree.
void insert_pasted_tree(expr_node* tree) {
    if (tree != nullptr)
        insert_equation_tree(tree, caret_code::end);
    else if (status_text().empty())
        status_show_message(message::cannot_paste_expression);
}

} // namespace

std::optional<table_size> clipboard_table_size() {
    const std::string text = clipboard_get_text().value_or("");
    return is_list_of_words(text) ? std::nullopt : text_table_size(text);
}

bool is_value_text(std::string_view text) {
    constexpr std::string_view signs_and_suffixes = "+-* HhOoij";
    return !trim_blanks(text).empty() && std::ranges::all_of(text, [&](char character) {
        return is_hex_digit(character) || character == decimal_separator() ||
               signs_and_suffixes.find(character) != std::string_view::npos;
    });
}

bool clipboard_has_value_text() {
    return is_value_text(clipboard_get_text().value_or(""));
}

void paste_table_as_matrix(table_size size) {
    const std::string text = clipboard_get_text().value_or("");
    status_clear_message();
    if (cell_count(size) > most_pasted_cells)
        status_show_message(message::matrix_too_large);
    else if (!text.empty())
        insert_pasted_tree(parse_text_table(text, size));
}

void paste_text_as_value() {
    status_clear_message();
    insert_pasted_tree(parse_number_string(clipboard_get_text().value_or("")));
}

void paste_clipboard_number() {
    if (const std::optional<table_size> size = clipboard_table_size())
        paste_table_as_matrix(*size);
    else if (clipboard_has_value_text())
        paste_text_as_value();
}

bool is_pokeable_value_text(std::string_view text) {
    return text_table_size(text) || is_value_text(text);
}

expr_node* parse_poked_value(std::string_view text) {
    const std::optional<table_size> size = text_table_size(text);
    // One value is no longer than a table is let be, alone or in a cell. Reading works on each character, and an
    // outside caller's text may have millions.
    if (longest_value(text, size.has_value()) > longest_matrix_expression)
        return nullptr;
    if ((!size && !is_value_text(text)) || has_number_beyond_range(text))
        return nullptr;
    owned_tree value(size ? parse_text_table(text, *size) : parse_number_string(text));
    return has_unusable_leaf(value.get()) ? nullptr : value.release();
}

std::string_view exponent_to_power_of_ten(std::string_view text, std::string& out) {
    const char letter = text.front();
    text.remove_prefix(1);
    const bool has_sign = text.starts_with('+') || text.starts_with('-');
    if (!has_sign && !is_unsigned_exponent(out, text)) {
        out += letter;
        return text;
    }
    out += text.starts_with('-') ? "*10^-" : "*10^";
    text.remove_prefix(has_sign ? 1 : 0);
    while (text.size() > 1 && text[0] == '0' && is_digit(text[1]))
        text.remove_prefix(1);
    // The exponent is its digits alone: an "i" after them makes the whole number imaginary, not the power.
    const std::size_t digits = leading_digit_count(text);
    if (digits > 0 && is_imaginary_suffix(text.substr(digits))) {
        out.append(text.substr(0, digits)).append("*I");
        text.remove_prefix(digits + 1);
    } else if (const std::size_t length = exponent_length(text);
               length > 0 && starts_exponent(text.substr(0, length), text.substr(length))) {
        // A number has one exponent. Its digits and the second letter stay together, so that "1e-1e1" does not read,
        // as "1e1e1" does not, instead of being taken for two powers of ten.
        for (const char character : text.substr(0, length + 1))
            out += character == decimal_separator() ? '.' : character;
        text.remove_prefix(length + 1);
    }
    return text;
}

} // namespace solvane
