// Starting the program with some of the test extensions of tests/bridge.

#pragma once

#include "support/driver.h"

namespace solvane::test {

// Makes a folder of the home like an installation: the bridge, and these extensions.
void install_extensions(const temporary_folder& home, const std::string& folder, const std::vector<std::string>& names);

// The same in a folder that becomes the library directory.
[[nodiscard]] driver_options with_extensions(std::vector<std::string> names);

// The length of a library's first bytes that the linker maps, up to the end of its last loaded segment; what follows,
// such as the section headers, it never reads.
[[nodiscard]] std::size_t loaded_length(std::string_view library);

} // namespace solvane::test
