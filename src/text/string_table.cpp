// Looking names up in tables of strings.

#include "text/string_table.h"

#include "core/base/text.h"

namespace solvane {

// Reads table entries by number or finds them by name; a number out of range gives an empty text.
std::string_view string_table_entry(const string_table& table, int index) {
    if (index < 0 || index >= std::ssize(table))
        return {};
    return table[index];
}

string_match string_table_find(std::span<const std::string_view> table, std::string_view name, bool exact) {
    string_match match;
    for (int index = 0; index < std::ssize(table); ++index) {
        const std::string_view entry = table[index];
        if (exact ? entry != name : !starts_with_ignoring_case(entry, name))
            continue;
        // A matching entry of equal length is the whole name, so earlier partial matches are
        // dropped: "Bold" in {"Boldface", "Bold"} gives index 1.
        if (entry.size() == name.size())
            return {.count = 1, .index = index};
        ++match.count;
        match.index = index;
    }
    return match;
}

} // namespace solvane
