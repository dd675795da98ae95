// The modes of the shell that its windows, menus and bars all consult.
#pragma once

#include <string>

namespace solvane {

namespace platform {
class window;
}

struct shell_state {
    platform::window* active_document_window = nullptr; // active and not minimised
    bool popup_shown = false;
    bool shutdown_in_progress = false;  // memory has run out
    bool closing_all_documents = false; // windows close without questions and no longer paint
    bool input_locked = false;          // a plot zoom dialog has taken the mouse
    bool help_mode = false;
    std::string configuration; // named on the command line, for every new document; may be empty
};

inline shell_state shell;

} // namespace solvane
