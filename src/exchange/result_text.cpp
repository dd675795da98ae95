// Results as plain text, with the precision that the worksheet shows.

#include "core/base/number_text.h"
#include "core/base/status_bar.h"
#include "core/base/text.h"
#include "core/tree/expr_node.h"
#include "equation/results/number_markup.h"
#include "equation/results/shown_value.h"
#include "exchange/clipboard.h"
#include "exchange/value_text.h"
#include "resources/message.h"

#include <optional>

namespace solvane {
namespace {

// "1.5E+3" for what is shown as 1.5 times a power of ten. Empty for a number that shows as a bare zero.
std::string format_real_as_text(double x, const result_format_settings& format) {
    // The shown form has the mantissa before times_mark and the exponent in brackets after it.
    // Without the mark `power` is npos, and the whole text is the number.
    const std::string shown = format_result_number(x, format);
    const std::size_t power = shown.find(times_mark);
    std::string text = replace_char(shown.substr(0, power), '.', decimal_separator());
    if (power != std::string::npos) {
        const int exponent = text_scanner(shown.substr(shown.find('[', power) + 1)).integer().value_or(0);
        // A negative exponent brings its own minus, so only a positive one needs a sign: 3 gives
        // "E+3", -3 gives "E-3" and 0 gives "E0".
        text += (exponent > 0 ? "E+" : "E") + std::to_string(exponent);
    }
    return text;
}

std::optional<std::string> format_complex_as_text(complex_number value, double unit_scale,
                                                  const result_format_settings& format) {
    const std::optional<complex_number> shown = in_result_units(value, unit_scale);
    if (!shown)
        return std::nullopt;
    // The tolerance comes after the change of units, so it applies to the number as shown. A part
    // that is zero afterwards is left out below.
    const complex_number z = apply_complex_tolerance(*shown, format.complex_tolerance);
    // A zero real part is written only when the imaginary part is zero too.
    std::string text = z.re != 0 || z.im == 0 ? format_real_as_text(z.re, format) : std::string();
    // Even an imaginary part other than zero may format as empty, and then its whole term is
    // dropped, letter included.
    if (const std::string imaginary = z.im != 0 ? format_real_as_text(z.im, format) : ""; !imaginary.empty()) {
        // A plus is needed only between two parts: 3 and 2 give "3+2*i", 0 and 2 give "2*i", and 3
        // and -2 give "3-2*i", where i is the chosen letter.
        if (z.im > 0 && !text.empty())
            text += '+';
        text += imaginary + '*' + numfmt_get_defaults().imaginary_letter;
    }
    // Both parts may have come out empty, which still has to read as a number.
    return text.empty() ? "0" : text;
}

// The value part of the evaluation that holds `node`; null when it shows no result.
const expr_node* result_part_at(expr_node* node) {
    // Climbing to the root first lets `node` be anywhere in the equation, not just in its result.
    const expr_node* evaluation = root_top_expression(expr_root(node));
    const expr_node* result = node_is(evaluation, node_kind::compute) ? evaluation->right : nullptr;
    return node_is(result, node_kind::ovalue) && result->value != nullptr ? result : nullptr;
}

// Empty for a value that is no number or matrix; nothing where one of its numbers overflows in the result's units.
std::optional<std::string> text_of_result(const expr_node& result) {
    const value_entry& value = result.value->entry;
    const result_format format = result.wide_value;
    if (value.is_array())
        return format_matrix_as_text(value, unit_scale_of(&result), format);
    if (value.is_scalar())
        return format_complex_as_text(value.scalar(), unit_scale_of(&result), numfmt_word_fields(format));
    return "";
}

} // namespace

std::optional<std::string> format_matrix_as_text(const value_entry& matrix, double unit_scale, std::uint32_t format) {
    const result_format_settings settings = numfmt_word_fields(format);
    std::string text;
    for (int row = 0; row < matrix.array.rows; ++row) {
        for (int column = 0; column < matrix.array.cols; ++column) {
            const std::optional<std::string> element =
                format_complex_as_text(matrix.array.at(row, column), unit_scale, settings);
            // One element that overflows gives up the whole matrix, so no table with a gap gets
            // out.
            if (!element)
                return std::nullopt;
            text += *element;
            // Each row ends in CR LF, the last one too: a matrix with rows 1, 2 and 3, 4 becomes
            // 1, tab, 2, CR LF, 3, tab, 4, CR LF.
            text += column + 1 < matrix.array.cols ? "\t" : "\r\n";
        }
    }
    return text;
}

std::string result_text_at(expr_node* node) {
    const expr_node* result = result_part_at(node);
    // An overflow and a missing result both come out as empty text here; copy_result_to_clipboard
    // tells them apart.
    return result != nullptr ? text_of_result(*result).value_or("") : "";
}

void copy_result_to_clipboard(expr_node* node) {
    const expr_node* result = result_part_at(node);
    // A missing result becomes empty text, which leaves nullopt to mean overflow alone, and the
    // message below depends on that.
    const std::optional<std::string> text = result != nullptr ? text_of_result(*result) : "";
    if (!text || text->empty()) {
        status_show_message(text ? message::cursor_must_be_on_answer : message::overflow);
        return;
    }
    // Clearing waits until there is text to put, so a failed copy leaves the clipboard's contents
    // alone.
    clipboard_clear();
    clipboard_put_text(*text);
    status_show_message(message::result_copied);
}

} // namespace solvane
