// The status-bar hints that say in which special place of an equation the cursor stands.
#pragma once

namespace solvane {

// Call after painting the equation that holds the cursor.
void update_editor_hint();
// Takes the hint off the status bar, if it is still there.
void leave_editor_hint();
// Forgets which hint was shown last.
void reset_editor_hints();

} // namespace solvane
