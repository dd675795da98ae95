// The two files, in a folder private to the user, that hold the region text of a hyperlink.
#pragma once

#include <string>

namespace solvane {

// Each makes its file the current transfer file and returns its path.
std::string paste_file_path();
std::string drag_file_path();

// The current transfer file; at first the paste file. Empty when there is no folder for it.
[[nodiscard]] std::string get_paste_file_path();

void remove_paste_file();

} // namespace solvane
