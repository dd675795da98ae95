// Help: the help files, help on what the cursor is on, and help mode, in which a command is explained, not performed.
#pragma once

namespace solvane {

enum class help_file { main, keyboard, quick_reference, about, using_help };

// Shows its first page.
void show_help_file(help_file file);

// The topic of the name, the error or the operator at the cursor; failing those, the contents.
void show_context_help();

// The same after a click in help mode, which opens nothing when there is no such topic.
void show_clicked_help();

void enter_help_mode();
void leave_help_mode();

} // namespace solvane
