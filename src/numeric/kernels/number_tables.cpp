// Reading the numbers of data files.

#include "numeric/kernels/number_tables.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace solvane::kernels {
namespace {

// Turns text into numbers, either as one flat list or as a table with rows of equal length. Both
// parsers strip the marks, then repeatedly skip separators and let take_number shorten the view
// from the front, without copying the text. They differ on a word: the list ends there, while the
// table passes over it.
constexpr std::string_view list_separators = " \t\r\n\v\f,:;()/";
constexpr std::string_view blanks = " \t\r\v\f";
constexpr std::string_view row_separators = " \t\r\v\f,;";
constexpr char old_end_of_file_mark = '\x1A';

void skip(std::string_view& text, std::string_view separators) {
    // When nothing but separators is left the search gives npos, and the minimum turns that into
    // the whole length.
    text.remove_prefix(std::min(text.find_first_not_of(separators), text.size()));
}

// Between the rows of a table every control character is a blank.
void skip_to_row(std::string_view& text) {
    // Without the cast, bytes from 0x80 up would be negative where char is signed, and would pass
    // for blanks.
    while (!text.empty() && static_cast<unsigned char>(text.front()) <= ' ')
        text.remove_prefix(1);
}

std::string_view take_until(std::string_view& text, std::string_view separators) {
    // The separator itself stays at the front of the text, for the caller's next skip to remove.
    const std::string_view taken = text.substr(0, text.find_first_of(separators));
    text.remove_prefix(taken.size());
    return taken;
}

// Editors put a byte-order mark before the text, or a mark after it.
std::string_view without_marks(std::string_view text) {
    constexpr std::string_view byte_order_mark = "\xEF\xBB\xBF";
    if (text.starts_with(byte_order_mark))
        text.remove_prefix(byte_order_mark.size());
    return text.substr(0, text.find(old_end_of_file_mark));
}

// Takes a number off the front. One that is too large, "inf" and "nan" come back as not finite.
std::optional<double> take_number(std::string_view& text) {
    // from_chars takes no leading plus, so one is dropped. "+-5" keeps its plus and so is refused,
    // not read as -5.
    const std::string_view digits = text.substr(text.starts_with('+') && !text.starts_with("+-") ? 1 : 0);
    const char* const last = digits.data() + digits.size();
    double value = 0;
    const auto [end, error] = std::from_chars(digits.data(), last, value);
    if (error == std::errc::invalid_argument)
        return std::nullopt;
    const std::string_view spelling(digits.data(), end);
    if (error == std::errc::result_out_of_range) {
        const bool is_tiny =
            spelling.find("e-") != std::string_view::npos || spelling.find("E-") != std::string_view::npos;
        // from_chars leaves the value alone when out of range, so the spelling decides: "1e-400"
        // becomes 0 and "1e400" infinity, which both parsers refuse.
        value = is_tiny ? 0 : HUGE_VAL;
    } else if (!std::isfinite(value) && end != last && list_separators.find(*end) == std::string_view::npos) {
        return std::nullopt; // a word such as "info"
    }
    text = {end, last};
    return value;
}

std::vector<double> read_numbers_from_line(std::string_view line) {
    std::vector<double> row;
    for (skip(line, row_separators); !line.empty(); skip(line, row_separators)) {
        // A failed take_number leaves the line as it was, and take_until then removes at least one
        // character, so the loop ends. In "a,5 6" the word runs to the blank, and only 6 is read.
        if (const std::optional<double> value = take_number(line))
            row.push_back(*value);
        else
            take_until(line, blanks);
    }
    return row;
}

} // namespace

number_list parse_number_list(std::string_view text) {
    number_list list;
    text = without_marks(text);
    // Values read before a bad word are kept, with `complete` still false. Empty text counts as
    // complete.
    for (skip(text, list_separators); !text.empty(); skip(text, list_separators)) {
        const std::optional<double> value = take_number(text);
        if (!value || !std::isfinite(*value))
            return list;
        list.values.push_back(*value);
    }
    list.complete = true;
    return list;
}

std::optional<number_table> parse_number_table(std::string_view text, std::size_t most_values) {
    number_table table;
    text = without_marks(text);
    for (skip_to_row(text); !text.empty() && !table.cut; skip_to_row(text)) {
        std::vector<double> row = read_numbers_from_line(take_until(text, "\n"));
        if (row.empty())
            continue;
        if (!std::ranges::all_of(row, [](double value) { return std::isfinite(value); }))
            return std::nullopt;
        // The first row with numbers sets the width, and is itself shortened if it exceeds the
        // limit.
        if (table.columns == 0) {
            table.cut = row.size() > most_values;
            table.columns = std::min(row.size(), most_values);
            row.resize(table.columns);
        } else if (table.values.size() + table.columns > most_values) {
            // The limit is tested before the row's length, so a row that does not fit ends the
            // table even if its length is wrong. With two columns and a limit of 5, two rows are
            // kept.
            table.cut = true;
            break;
        } else if (row.size() != table.columns) {
            return std::nullopt;
        }
        table.values.insert(table.values.end(), row.begin(), row.end());
    }
    return table.values.empty() ? std::nullopt : std::optional(std::move(table));
}

} // namespace solvane::kernels
