// The least that a Qt program does, as a yardstick for the time that start-up takes.
#pragma once

namespace solvane::test {

// Starts the toolkit off screen, and returns when an empty main window has been painted. Once in a process.
void paint_bare_main_window();

} // namespace solvane::test
