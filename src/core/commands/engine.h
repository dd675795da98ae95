// Start-up and exit of everything below the windows.
#pragma once

namespace solvane {

// Called once the frame, the status bar and the palette exist.
void init_engine();

void shutdown_engine();

} // namespace solvane
