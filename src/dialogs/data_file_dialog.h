// Associate Filename: binds the names that the data-file functions take to files.
#pragma once

#include <string>
#include <string_view>

namespace solvane {

enum class data_file_control {
    variable = 1222,
    file_name = 1152,
    files = 1120,
    folders = 1121,
    file_type = 1136,
    folder_shown = 1088,
    dissociate = 502,
};

// Stays open for any number of bindings, and posts each at once.
void run_data_file_dialog();

// The argument of the `filename` command. The path is relative when `folder` is `start_folder` or lies inside it.
[[nodiscard]] std::string make_file_association_text(std::string_view variable, std::string_view name,
                                                     std::string_view folder, std::string_view start_folder);

} // namespace solvane
