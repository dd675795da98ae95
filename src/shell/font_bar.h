// The font bar: shows and changes the font of the selected text, the default text font, or the font tag of a name.
#pragma once

namespace solvane {

// It starts hidden.
void create_font_bar();
void destroy_font_bar();

// Window > Hide Font Bar.
void toggle_font_bar();

} // namespace solvane
