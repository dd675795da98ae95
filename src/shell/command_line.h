// What the command line asks for.
#pragma once

#include <span>
#include <string>
#include <vector>

namespace solvane {

// Paths are absolute, and name files that exist.
struct command_line {
    std::string book;    // the last one named; may be empty
    std::string section; // the file name of a section of that book (-F); may be empty
    std::vector<std::string> worksheets;
    std::string configuration;           // for new documents (-R); may be empty
    std::vector<std::string> complaints; // about the files that are missing
};

[[nodiscard]] command_line read_command_line(std::span<const std::string> arguments);

} // namespace solvane
