// A table of strings addressed by entry number, and the look-up of a name or of its abbreviation in one.

#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace solvane {

using string_table = std::vector<std::string>;

// Entry `index`; an empty text when there is no such entry.
[[nodiscard]] std::string_view string_table_entry(const string_table& table, int index);

struct string_match {
    int count = 0;  // 0: nothing matches; 1: `index` is the one meant; more: ambiguous
    int index = -1; // the last entry that matched
};

// Finds the entries that begin with `name`, ignoring the case of A to Z; an entry that is all of `name` wins at once.
// With `exact`, only an entry that equals `name`, case included, matches.
[[nodiscard]] string_match string_table_find(std::span<const std::string_view> table, std::string_view name,
                                             bool exact = false);

} // namespace solvane
