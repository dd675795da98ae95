// Running the outside programs that our formats are checked against.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>

namespace solvane::test {

// What the shell command prints. Throws when it fails.
inline std::string run_tool(const std::string& command) {
    std::FILE* pipe = ::popen(command.c_str(), "r");
    std::string output;
    for (int c = 0; pipe != nullptr && (c = std::fgetc(pipe)) != EOF;)
        output += static_cast<char>(c);
    if (pipe == nullptr || ::pclose(pipe) != 0)
        throw std::runtime_error("failed: " + command);
    return output;
}

// Whether the shell finds the program, for the tests that are skipped without it.
inline bool has_tool(const std::string& name) {
    return std::system(("command -v " + name + " >/dev/null 2>&1").c_str()) == 0;
}

} // namespace solvane::test
