// The grammar of DDE execute texts: one command in brackets, such as [Print()] or [Associate("data", "a.prn")].

#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace solvane {

enum class dde_verb { open, print, save, close, manual, automatic, save_as, calculate_document, associate };

enum class dde_syntax_error {
    none,
    malformed,
    unknown_command,
    no_opening_parenthesis,
    no_closing_parenthesis,
    unexpected_end = 6,
    unterminated_text,
};

struct dde_command {
    dde_syntax_error error = dde_syntax_error::none;
    dde_verb verb = dde_verb::open;
    std::vector<std::string> arguments; // as many as the verb takes
};

// Whatever follows the closing bracket is ignored.
[[nodiscard]] dde_command parse_dde_command(std::string_view text);

} // namespace solvane
