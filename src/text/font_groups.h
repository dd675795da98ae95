// Rewriting the brace groups of coded text.
//
// The text of a region is kept normalised: no group lies inside another or is empty, and every control word lies in a
// group. A font change can therefore be made group by group, and never reaches the text after it.

#pragma once

#include "text/font_state.h"

#include <string>
#include <string_view>

namespace solvane {

struct normalised_text {
    std::string text;
    bool too_deep = false; // some groups were nested beyond the state stack, and may have lost their font
};

[[nodiscard]] normalised_text reapply_text_fonts(std::string_view text);

// A normalised text with the characters between two offsets changed to what is present in `change`.
[[nodiscard]] std::string change_font_info(std::string_view text, int from, int to, const rtf_font_state& change);

} // namespace solvane
