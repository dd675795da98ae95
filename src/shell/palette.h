// The operator palette: a column of buttons, each standing for a keystroke of the equation editor. The buttons come
// in sets, and the first of each set brings up the next.
#pragma once

namespace solvane {

// The id under which the bar knows the button in a cell, counted from the top.
[[nodiscard]] constexpr int palette_button_id(int cell) {
    constexpr int first_id = 7000;
    return first_id + cell;
}

void create_palette();
void destroy_palette();

// Window > Hide Palette.
void toggle_palette();

} // namespace solvane
