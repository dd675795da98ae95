// Paste Special: the forms in which the clipboard's contents can be pasted.
#pragma once

#include <optional>
#include <string>

namespace solvane {

enum class paste_special_control { paste = 101, paste_link, forms = 4008 };

// The argument of `pastespecial`.
[[nodiscard]] std::optional<std::string> run_paste_special_dialog();

} // namespace solvane
