// The Assign Action dialog, which makes a region a hyperlink.

#pragma once

namespace solvane {

enum class assign_action_control { argument = 4006, actions = 4008 };

// Edits the action of the current document's current region.
void run_assign_action_dialog();

} // namespace solvane
