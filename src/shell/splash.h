// The picture that shows while the program starts, and again as the About box.
#pragma once

namespace solvane {

void show_splash_window();

// Shuts the frame off until a key or a click closes it.
void show_about_box();

void close_splash_window();

} // namespace solvane
