// Reading the current worksheet back.
#include "support/worksheet_view.h"

#include "core/base/messages.h"
#include "core/base/stream.h"
#include "core/base/text.h"
#include "core/commands/command_queue.h"
#include "core/documents/document.h"
#include "core/regions/region_list.h"
#include "core/tree/eqn_region.h"
#include "core/tree/expr_node.h"
#include "equation/results/inline_result.h"
#include "equation/results/number_markup.h"
#include "eval/values/eval_errors.h"
#include "shell/services.h"
#include "support/driver.h"

#include <stdexcept>

namespace solvane::test {

namespace {

// Reads results, errors and saved text from the current worksheet as plain strings that tests can
// compare. Regions are found by walking the worksheet's list, and shown_result() turns a stored
// layout into text through without_markup() and matrix_text(). saved_text() and open_worksheet()
// work in the driver's home folder and settle the program before they read the file or return.
// Asking for the result or error of a region that is no equation throws.
const eqn_region& equation_at(int number) {
    int count = 0;
    for (const region_record& region : regions_of(this_document)) {
        // The count goes up for regions of every kind, so number is a place among all of them, not
        // among the equations.
        if (++count == number && region.data.equation() != nullptr)
            return *region.data.equation();
    }
    throw std::runtime_error("region " + std::to_string(number) + " is no equation");
}

std::string without_markup(std::string_view text) {
    // An opening bracket begins an exponent and the closing one only ends it, so sec[-1] becomes
    // sec^-1.
    std::string plain = replace_char(replace_char(trim_blanks(text), times_mark, '*'), '[', '^');
    std::erase(plain, ']');
    return plain;
}

std::string element_text(const result_layout& layout, int row, int column) {
    // Texts are stored column by column: with two rows, row 0 of column 1 is at 1 * 2 + 0 = 2.
    const std::string text = without_markup(layout.texts.at(static_cast<std::size_t>(column) * layout.rows + row));
    return text.empty() ? "0" : text;
}

std::string matrix_text(const result_layout& layout) {
    std::string text = "[";
    for (int row = 0; row < layout.rows; ++row) {
        for (int column = 0; column < layout.columns; ++column)
            text.append(column > 0 ? " " : row > 0 ? "; " : "").append(element_text(layout, row, column));
    }
    return text + "]";
}

} // namespace

int region_count() {
    int count = 0;
    for ([[maybe_unused]] const region_record& region : regions_of(this_document))
        ++count;
    return count;
}

region_record& region(int number) {
    region_record* found = rcbl_first_record(this_document);
    // number must lie between 1 and region_count(), since the walk follows next without looking
    // for the end.
    while (--number > 0)
        found = found->next;
    return *found;
}

std::string shown_result(int region) {
    const eqn_region& equation = equation_at(region);
    const result_layout* layout = equation.result_layout.get();
    // A layout alone is not enough: the equation must also be calculated and free of errors for
    // its result to count.
    if (layout == nullptr || layout->texts.empty() || equation.flags.has_error || !equation.flags.calculated)
        return {};
    const std::string value = layout->texts.size() == 1 ? without_markup(layout->texts.front()) : matrix_text(*layout);
    return (value.empty() ? "0" : value) + without_markup(layout->units_text);
}

std::string exact_result(int region) {
    const expr_node* top = equation_top_expression(&equation_at(region));
    return node_is(top, node_kind::compute) ? format_result_text(top).value_or("") : "";
}

std::string shown_error(int region) {
    const message error = region_error_number(&equation_at(region));
    return error == message{} ? "" : message_text(error);
}

std::string saved_text(driver& program) {
    const std::string path = program.home().path("saved.swd");
    post_command(command_code::save, format_text("%d %s", current_document(), path.c_str()));
    // The save is only posted as a command, so the program must settle before the file is opened.
    program.settle();
    std::optional<stream> saved = open_input_file(path);
    if (!saved)
        throw std::runtime_error("the worksheet was not saved");
    std::string text;
    while (const std::optional<std::string> line = stream_gets(*saved))
        text += *line;
    return text;
}

std::string open_worksheet(driver& program, std::string_view file_text, std::string_view name) {
    std::string path = program.home().write(name, file_text);
    create_document_window({.path = path});
    program.settle();
    return path;
}

} // namespace solvane::test
