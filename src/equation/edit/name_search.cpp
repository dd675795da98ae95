// Matching a text against a name that may hold Greek markers.
#include "equation/edit/name_search.h"

#include "equation/syntax/name_editing.h"
#include "equation/syntax/operator_table.h"

#include <algorithm>
#include <string>
#include <vector>

namespace solvane {

std::optional<name_match> find_in_name(std::string_view name, std::string_view wanted, int from, bool backward) {
    if (wanted.empty())
        return std::nullopt;
    const bool literal = wanted.find(greek_marker) != std::string_view::npos;
    const int length = static_cast<int>(name.size());
    const int last = backward ? std::min(from, length) : length;

    // The characters to search, and where in the name each one starts.
    std::string characters;
    std::vector<int> starts;
    int index = backward ? 0 : from;
    while (index < last) {
        starts.push_back(index);
        index += literal ? 1 : character_size_at(name, index);
        characters += name[index - 1];
    }
    starts.push_back(index);

    std::size_t found = characters.find(wanted);
    if (found == std::string::npos)
        return std::nullopt;
    for (std::size_t next = found; backward && next != std::string::npos;
         next = characters.find(wanted, next + wanted.size()))
        found = next;
    // A match never parts a marker from its character.
    return name_match{starts[found], starts[found + wanted.size()] - (wanted.ends_with(greek_marker) ? 1 : 0)};
}

bool is_valid_replacement(std::string_view text) {
    return !text.empty() && std::ranges::all_of(text, [](char character) {
        return character == greek_marker || is_name_char(typed_character(character));
    });
}

} // namespace solvane
