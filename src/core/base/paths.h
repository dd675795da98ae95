// Taking paths apart and putting them together. Paths are the host's own bytes, separated by '/'.

#pragma once

#include <string>
#include <string_view>

namespace solvane {

struct path_parts {
    std::string directory; // with its final separator; empty for a bare name
    std::string name;
};

// The index just after the last separator; 0 when there is none.
[[nodiscard]] std::size_t last_separator_pos(std::string_view path);
[[nodiscard]] path_parts split_path(std::string_view path);

[[nodiscard]] std::string ensure_trailing_separator(std::string_view path);
// An absolute name, or an empty directory, gives the name itself.
[[nodiscard]] std::string join_path(std::string_view directory, std::string_view name);

// An extension includes its point, and is looked for in the last component only.
[[nodiscard]] std::string_view path_extension(std::string_view path);
[[nodiscard]] std::string_view without_extension(std::string_view path);
[[nodiscard]] std::string add_default_extension(std::string_view name, std::string_view extension);

// The library directory, with a final separator: "VOROZEDA" as start-up has set it, else the executable's.
[[nodiscard]] std::string get_program_dir();

// The absolute form of a path that is relative to the current directory, without "." and "..".
[[nodiscard]] std::string full_path_of_file(const std::string& path);

[[nodiscard]] std::string get_current_directory();
// True on success; an empty path changes nothing.
bool change_directory(const std::string& path);
// Makes the path's directory current, and returns the name that is left.
std::string change_to_file_directory(const std::string& path);

} // namespace solvane
