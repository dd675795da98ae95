// Change Font and Change Default Font.
#pragma once

#include <optional>
#include <string>

namespace solvane {

enum class text_font_scope { selection, default_font };

// A font record that holds only what changed: the argument of `apply_fontinfo` or of `define_default_text_font`.
[[nodiscard]] std::optional<std::string> run_text_font_dialog(text_font_scope scope);

} // namespace solvane
