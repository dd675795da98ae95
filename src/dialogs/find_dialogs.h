// Find and Replace. Both are modeless, and work on the active document.
#pragma once

namespace solvane {

enum class find_control { text = 701, previous, next };
enum class replace_control { text = 801, replacement, change_and_find, change_all, find_next, change };

void show_find_dialog();
void show_replace_dialog();

} // namespace solvane
