// Choosing a worksheet or a configuration file to open or to save.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace solvane {

enum class message : int;

enum class file_kind { worksheet, configuration };

// Whether the chosen file's folder becomes the current directory.
enum class after_choice { stay, enter_folder };

// Each gives an absolute path.
[[nodiscard]] std::optional<std::string> run_open_file_dialog(file_kind kind, message title, after_choice then);
[[nodiscard]] std::optional<std::string> run_save_file_dialog(std::string_view name, file_kind kind, message title,
                                                              after_choice then);

} // namespace solvane
