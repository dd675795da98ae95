// The commands that change the font of the selected text.

#pragma once

#include <string_view>

namespace solvane {

// The argument is a font-style record, whose first field holds the vertical position in thirds of the size.
void apply_font_to_text(std::string_view record);

// Makes the selection, or else the character before the caret, Greek.
void apply_symbol_font();

// Lowers the selection by that many thirds of its size, or raises it; 0 puts it back on the baseline.
void apply_baseline_offset(std::string_view thirds);

} // namespace solvane
