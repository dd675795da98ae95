// Numbers as plain text for other programs: results written out, a matrix as rows of tab-separated numbers, and such
// text read back as an expression.

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace solvane {

struct expr_node;
struct value_entry;

// ---- Results to text

// The result of the equation that holds `node`; empty when it shows none, or a number of it overflows in its units.
[[nodiscard]] std::string result_text_at(expr_node* node);

// Puts that text on the clipboard, and says on the status bar how it went.
void copy_result_to_clipboard(expr_node* node);

// Every element is divided by `unit_scale`, unless that is 1. A `format` word of 0 stands for the worksheet's number
// format. Nothing when a quotient leaves the checked range, where the region shows "overflow".
[[nodiscard]] std::optional<std::string> format_matrix_as_text(const value_entry& matrix, double unit_scale,
                                                               std::uint32_t format);

// ---- Text to expressions

struct table_size {
    int rows = 0;
    int columns = 0;
};

// Nothing when the clipboard's text is no table. One that is too large is refused when it is pasted.
[[nodiscard]] std::optional<table_size> clipboard_table_size();

// Whether every character is one that may occur in a number.
[[nodiscard]] bool is_value_text(std::string_view text);
[[nodiscard]] bool clipboard_has_value_text();

// These insert the clipboard's text at the insertion point; the last one as whichever of the two it is.
void paste_table_as_matrix(table_size size);
void paste_text_as_value();
void paste_clipboard_number();

[[nodiscard]] bool is_pokeable_value_text(std::string_view text);

// The expression of a table or a value text, which the caller owns; null when it is neither.
[[nodiscard]] expr_node* parse_poked_value(std::string_view text);

// For `text` that starts at an exponent letter: appends "*10^" or "*10^-" to `out` when a sign follows or it
// stands between the digits of a decimal number, else the letter. Returns what is left of `text`, past the sign and the
// exponent's leading zeros; and when an "i" or "j" ends the exponent's digits, past them too, with the digits and
// "*I" appended, so that the imaginary unit multiplies the whole number; and when a second exponent follows them, past
// its letter too, with the digits and the letter appended as they are, so that the number does not read.
[[nodiscard]] std::string_view exponent_to_power_of_ten(std::string_view text, std::string& out);

} // namespace solvane
