// The program's connection to the desktop.
#pragma once

#include "platform/geometry.h"

#include <string>
#include <vector>

namespace solvane::platform {

// Connects to the display, and returns the arguments after the program's name that the toolkit did not take. Without
// this call, the first use of a font or a window connects off screen.
std::vector<std::string> start_application(int argc, char** argv);

// Sets a variable of the program's own environment. The second thread of start-up reads the environment too (the font
// configuration does), and nothing may read it while it changes, so this waits for that thread's work first.
void set_environment_variable(const std::string& name, const std::string& value);

// Lets go of the display, when the last window has been destroyed.
void stop_application();

// False off screen, where nobody can see or answer anything.
[[nodiscard]] bool has_display();

// The room that windows have on the main screen.
[[nodiscard]] extent screen_size();

// A worksheet is paper: `window`, `window_text` and the captions suit a white page even on a dark desktop.
enum class system_color { window, window_text, active_caption, inactive_caption, button_face, button_text, highlight };

[[nodiscard]] color get_system_color(system_color which);

} // namespace solvane::platform
