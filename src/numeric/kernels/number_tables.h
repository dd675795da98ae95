// The two text forms of data files. Only finite decimal numbers are read, with a point whatever the locale.

#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

namespace solvane::kernels {

struct number_list {
    std::vector<double> values;
    bool complete = false; // false when something that is not a number ended it
};

// A ".dat" file: numbers between any run of blanks, line ends and the characters , : ; ( ) /
[[nodiscard]] number_list parse_number_list(std::string_view text);

struct number_table {
    std::vector<double> values; // row by row
    std::size_t columns = 0;
    bool cut = false; // rows were left out, to stay within the limit
};

// A ".prn" file: a row to a line, between blanks, commas or semicolons; any other word is passed over, up to the next
// blank. Nothing when there are no numbers, the rows differ in length, or one is not finite.
[[nodiscard]] std::optional<number_table> parse_number_table(std::string_view text, std::size_t most_values);

} // namespace solvane::kernels
