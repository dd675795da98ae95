// Find and Replace over the names of equations and the text regions of the current document.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace solvane {

// `text` starts with its direction: '+' for forwards, '-' for backwards.
void findit(std::string_view text, std::optional<std::string_view> replacement, bool replace_all);
// The name under the cursor without its Greek markers, or the selection of the text region.
[[nodiscard]] std::string get_selection_str();
// The last match is still at the caret. `text` starts with its direction.
[[nodiscard]] bool found_text_before_caret(std::string_view text);

} // namespace solvane
