// Starting the program with some of the test extensions of tests/bridge.

#pragma once

#include "support/driver.h"

namespace solvane::test {

// Makes a folder of the home like an installation: the bridge, and these extensions.
void install_extensions(const temporary_folder& home, const std::string& folder, const std::vector<std::string>& names);

// The same in a folder that becomes the library directory.
[[nodiscard]] driver_options with_extensions(std::vector<std::string> names);

} // namespace solvane::test
