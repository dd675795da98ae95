// READ and WRITE and their kin. A file is read whole at its first use in the evaluation of a region; what is written
// is gathered, and reaches the file only when the region has succeeded.

#include "numeric/builtins/data_files.h"

#include "core/base/messages.h"
#include "core/base/status_bar.h"
#include "core/base/stream.h"
#include "core/base/text.h"
#include "core/files/data_files.h"
#include "core/tree/expr_node.h"
#include "eval/binding/scope.h"
#include "eval/operators/subscripts.h"
#include "eval/values/eval_errors.h"
#include "eval/values/eval_state.h"
#include "eval/values/operand_check.h"
#include "eval/values/value_stack.h"
#include "numeric/builtins/operands.h"
#include "numeric/kernels/number_tables.h"
#include "platform/files.h"

#include <algorithm>
#include <map>

namespace solvane {
namespace {

constexpr int highest_precision = 16;
constexpr int widest_column = 255;
constexpr std::string_view block_separator = "\n\n";

// The numbers of one file and the position in them. The stamp tells for which evaluation of a
// region they were read; when it differs from the current one, read_next_value loads the file
// again and starts from the first number.
struct list_reader {
    std::uint64_t region_stamp = 0;
    kernels::number_list list;
    std::size_t next = 0;
};

// There is one of these at a time. Slot, id and definition come from the first write and decide at
// commit which file changes, how it changes, and where an error is attached. line_length matters
// only to numbers written without a format.
struct pending_output {
    int slot;
    function_id id;
    expr_node* definition;
    std::string text;
    int line_length = 0;
};

// Lives from one call to the next while a region is evaluated. Both commit_data_file_output and
// discard_data_file_output empty it, so nothing carries over into the next region.
struct data_file_state {
    std::map<int, list_reader> readers; // by slot
    std::optional<pending_output> output;
};

data_file_state transfers;

constexpr bool is_matrix_form(function_id id) {
    return id == function_id::readprn || id == function_id::writeprn || id == function_id::appendprn;
}

constexpr bool appends(function_id id) {
    return id == function_id::append || id == function_id::appendprn;
}

std::string path_of(int slot, function_id id) {
    return data_file_full_path(slot, is_matrix_form(id) ? ".prn" : ".dat");
}

// Also ends the iteration, since a range would otherwise go on calling after the error.
void fail_reading(eqn_region* region, expr_node* node, message error) {
    set_eval_error(region, node, error);
    eval_state.range_subscript_done = true;
}

// Gives one number per call. With three numbers in the file, the calls find next at 0, 1 and 2,
// and the third sees 2 + 1 >= 3 and ends the iteration along with its value.
void read_next_value(eqn_region* region, expr_node* node, int slot) {
    list_reader& reader = transfers.readers[slot];
    if (reader.region_stamp != eval_state.region_stamp) {
        const std::optional<std::string> text = platform::read_file(path_of(slot, function_id::read));
        if (!text)
            return fail_reading(region, node, message::file_not_found);
        reader = {eval_state.region_stamp, kernels::parse_number_list(*text)};
    }
    // Reading looks one value ahead, so that the last one can end the iteration.
    const std::vector<double>& values = reader.list.values;
    // For an empty list this is true as well, but the test of next below fails first, so an empty
    // file is an error and no element is touched. A list that was not parsed to its end gives its
    // numbers up to the last one, and fails there.
    const bool is_last = reader.next + 1 >= values.size();
    if (reader.next >= values.size() || (is_last && !reader.list.complete))
        return fail_reading(region, node, message::file_error);
    return_scalar(1, values[reader.next++]);
    if (is_last) {
        status_show_message(message::end_of_file);
        eval_state.range_subscript_done = true;
        // Ending the iteration alone would not tell the caller that this last number is good and
        // must still be stored.
        eval_state.store_last_value = true;
    }
}

// Takes the whole table in one call, so it keeps no reader and reads the file anew each time.
void read_matrix(eqn_region* region, expr_node* node, int slot) {
    const std::optional<std::string> text = platform::read_file(path_of(slot, function_id::readprn));
    if (!text)
        return fail_reading(region, node, message::file_not_found);
    const std::optional<kernels::number_table> table = kernels::parse_number_table(*text, max_array_elements);
    if (!table)
        return fail_reading(region, node, message::file_error);
    // A table over the limit is not a failure: the user sees a message, and the part that was kept
    // is returned.
    if (table->cut)
        show_error_message(message::too_many_data_items);
    const int columns = static_cast<int>(table->columns);
    // The values lie row by row. Six values in 3 columns make 2 rows, and index 4 goes to row 1,
    // column 1.
    kernels::real_matrix matrix(static_cast<int>(table->values.size()) / columns, columns);
    for (int index = 0; index < std::ssize(table->values); ++index)
        matrix(index / columns, index % columns) = table->values[index];
    return_matrix(1, matrix);
}

struct column_format {
    int width;
    int precision;
};

std::optional<int> integer_setting(eqn_region* region, expr_node* node, builtin_variable variable, message error) {
    const std::optional<double> value = lookup_variable_value(region, node, variable);
    return value ? real_to_index(region, node, *value, error) : std::nullopt;
}

// Empty when a setting cannot be had or is out of range. The width may be negative, which
// printf-style formatting takes as left alignment, so only its absolute value is limited.
std::optional<column_format> prn_format(eqn_region* region, expr_node* node) {
    const auto precision = integer_setting(region, node, builtin_variable::prnprecision, message::illegal_prnprecision);
    if (!precision)
        return std::nullopt;
    const auto width = integer_setting(region, node, builtin_variable::prncolwidth, message::illegal_prncolwidth);
    if (!width)
        return std::nullopt;
    if (*precision < 1 || *precision > highest_precision)
        set_eval_error(region, node, message::illegal_prnprecision);
    else if (std::abs(*width) > widest_column)
        set_eval_error(region, node, message::illegal_prncolwidth);
    else
        return column_format{*width, *precision};
    return std::nullopt;
}

// Without a format, the number goes into lines of up to 255 characters.
void format_prn_number(pending_output& output, const std::optional<column_format>& format, double value) {
    if (format) {
        // The space flag keeps a place for the sign, so a number that is not negative starts with
        // a blank at any width. With width 8 and precision 4, -12345.678 becomes -1.235e+04, which
        // is 10 characters with no blank in front, and needs the separator added below.
        const std::string number = format_text("% *.*g", format->width, format->precision, value);
        // A negative number that fills its column would run into the one before.
        if (!number.starts_with(' ') && !output.text.empty() && !is_blank(output.text.back()))
            output.text += ' ';
        output.text += number;
        return;
    }
    const std::string number = format_text("%.16g ", value);
    // The size includes the blank after the number. At a line length of 250, a number of 7
    // characters would make 257, so it starts a new line and the length becomes 7.
    if (output.line_length + number.size() > longest_built_line) {
        output.text += '\n';
        output.line_length = 0;
    }
    output.text += number;
    output.line_length += static_cast<int>(number.size());
}

// A scalar is written as an array of one element. In a complex value each real part is followed by
// its imaginary part, so a row of 2 elements gives 4 numbers. Only formatted output ends a line
// after each row; the other form breaks lines by length alone.
void add_value(pending_output& output, const std::optional<column_format>& format, const value_entry& value) {
    for (int row = 0; row < (value.is_array() ? value.array.rows : 1); ++row) {
        for (int column = 0; column < (value.is_array() ? value.array.cols : 1); ++column) {
            const complex_number element = value.is_array() ? value.array.at(row, column) : value.scalar();
            format_prn_number(output, format, element.re);
            if (value.has_imaginary())
                format_prn_number(output, format, element.im);
        }
        if (format)
            output.text += '\n';
    }
}

} // namespace

void read_data_file_builtin(eqn_region* region, expr_node* node, function_id id) {
    if (id == function_id::read)
        read_next_value(region, node, top_entry().file.slot);
    else
        read_matrix(region, node, top_entry().file.slot);
}

void write_data_file_builtin(eqn_region* region, expr_node* definition, int slot, function_id id) {
    const std::optional<column_format> format = is_matrix_form(id) ? prn_format(region, definition) : std::nullopt;
    // An empty format can mean either a form that has none or settings that failed, so the error
    // state has to be asked before the format is used.
    if (evaluation_failed() || !check_operand_types(region, definition->right, -1, arg_type_code::any))
        return;
    // Only the first write creates the output. Later ones in the same region add to its text, so
    // the separator of an append comes once, ahead of all the new numbers.
    if (!transfers.output)
        transfers.output = pending_output{slot, id, definition, std::string(appends(id) ? block_separator : "")};
    add_value(*transfers.output, format, top_entry());
    drop_entries(1);
}

bool commit_data_file_output(eqn_region* region) {
    // The readers go even when nothing was written, hence before the early return.
    transfers.readers.clear();
    // Takes the output out of the shared state first, so that no failure below can leave it
    // waiting for another region.
    const std::optional<pending_output> output = std::exchange(transfers.output, std::nullopt);
    if (!output)
        return true;
    const std::string path = platform::path_for_writing(path_of(output->slot, output->id));
    // Both conditions are tested before the file is touched; a refusal leaves it as it was.
    if (!may_write_data_file(output->slot, path) || !platform::is_writable(path))
        return set_eval_error(region, output->definition, message::file_error);
    if (appends(output->id) ? platform::append_to_file(path, output->text) : platform::replace_file(path, output->text))
        return true;
    show_error_message(message::error_writing_file);
    return set_eval_error(region, output->definition, message::file_error);
}

void discard_data_file_output() {
    // Drops the readers together with the unwritten text, so the next READ starts again at the
    // first number.
    transfers = {};
}

} // namespace solvane
