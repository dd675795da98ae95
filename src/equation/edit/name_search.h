// Searching and replacing inside the text of one name.
#pragma once

#include <optional>
#include <string_view>

namespace solvane {

// Indices in the name's text, Greek markers included.
struct name_match {
    int start = 0;
    int end = 0;
};

// The first match from `from` on, or the last that ends before it. Greek markers count only if `wanted` has one.
[[nodiscard]] std::optional<name_match> find_in_name(std::string_view name, std::string_view wanted, int from,
                                                     bool backward);
// Only name characters and Greek markers may get into a name.
[[nodiscard]] bool is_valid_replacement(std::string_view text);

} // namespace solvane
