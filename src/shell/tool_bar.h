// The tool bar: buttons for the commonest menu commands. A button that cannot act now says why in the status bar.
#pragma once

namespace solvane {

void create_tool_bar();
void destroy_tool_bar();

// Window > Hide Tool Bar.
void toggle_tool_bar();

} // namespace solvane
