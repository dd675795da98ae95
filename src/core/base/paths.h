// The program's own conventions for paths. The rest (joining, extensions, looking up) is in platform/files.h.

#pragma once

#include "platform/files.h"

#include <string>
#include <string_view>

namespace solvane {

using platform::change_directory;
using platform::join_path;

struct path_parts {
    std::string directory; // with its final separator; empty for a bare name
    std::string name;
};

[[nodiscard]] path_parts split_path(std::string_view path);
[[nodiscard]] std::string ensure_trailing_separator(std::string_view path);

// An extension includes its point, and is looked for in the last component only.
[[nodiscard]] std::string add_default_extension(std::string_view name, std::string_view extension);

// A bitmap file is recognised by ".bmp" anywhere in its name, in any case, so that "pic.bmp.old" is one too.
[[nodiscard]] bool has_bmp_extension(std::string_view name);

// The library directory, with a final separator: "VOROZEDA" as start-up has set it, else the executable's.
[[nodiscard]] std::string get_program_dir();

} // namespace solvane
