// The base text of an EQ field, the form in which other programs write ruby and other laid-out text as a field whose
// result they leave to the reader. Its instruction is the word EQ and elements: text, and switches such as
// `\o\ad(\s\up 11(ruby),Base)` whose arguments, in brackets and apart by commas, are elements again.

#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace solvane {

// Which letters of the instruction show as its base text: of an overstrike (`\o`) its last argument, of the other
// switches their arguments, and text outside switches; a letter outside ASCII may stand as any letter. None where the
// instruction is not an equation's, or nests its brackets too deep to be one.
[[nodiscard]] std::optional<std::vector<bool>> equation_base_letters(std::string_view instruction);

} // namespace solvane
