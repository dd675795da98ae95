// The command interpreter: does a command's work, or hands it to the active region's editor.
#pragma once

#include "core/commands/command_code.h"

#include <string_view>

namespace solvane {

// Runs one command at once. Most callers want `post_command` instead.
void run_command(command_code code, std::string_view text = {});

// Gives a command or a typed character to the active region's editor. In blank space it first
// creates a region; in the book window it enforces the author's locks.
void route_key_to_region(command_code code, std::string_view text = {});

[[nodiscard]] bool command_clears_selection(command_code code);

// True while a scroll bar or a drag is scrolling the view; painting then skips costly work.
[[nodiscard]] bool view_tracking_active();

} // namespace solvane
