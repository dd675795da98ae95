// The program's own conventions for paths.

#include "core/base/paths.h"

#include "core/base/text.h"

namespace solvane {

// Splits and completes paths, and finds the library directory, using the platform's file
// functions.
path_parts split_path(std::string_view path) {
    std::string name = platform::file_name_of(path);
    path.remove_suffix(name.size());
    return {std::string(path), std::move(name)};
}

std::string ensure_trailing_separator(std::string_view path) {
    // Only '/' counts as a separator, and an empty path becomes "/".
    return std::string(path) + (path.ends_with('/') ? "" : "/");
}

std::string add_default_extension(std::string_view name, std::string_view extension) {
    return std::string(name).append(platform::extension_of(name).empty() ? extension : "");
}

bool has_bmp_extension(std::string_view name) {
    return to_lower(name).find(".bmp") != std::string::npos;
}

std::string get_program_dir() {
    const std::string named = platform::environment_variable("VOROZEDA").value_or("");
    // A variable that is set but empty counts as unset, so the executable's directory is used.
    return ensure_trailing_separator(named.empty() ? platform::program_directory() : named);
}

} // namespace solvane
