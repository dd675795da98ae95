// The pages of the help viewer. Prose comes from the files in "help" beside the program; what the program's own tables
// know (functions, commands, error texts) is added here, so that it cannot fall out of step.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace solvane {

inline constexpr std::string_view main_help_page = "dirorad";

// The Markdown of a page, named by a help file (for its first page) or by a context number of the main one.
[[nodiscard]] std::optional<std::string> read_help_page(const std::string& page);

} // namespace solvane
