// One life of the program in the hands of a user who acts at random.
#pragma once

#include <string>
#include <vector>

namespace solvane::test {

struct saved_worksheet {
    std::string bytes;
    int regions = 0;
};

// Starts the program on a copy of the getting-started book, acts so many times, and gives what was saved on the way.
// An internal error, or an action that Esc does not end, aborts.
[[nodiscard]] std::vector<saved_worksheet> run_monkey(unsigned seed, int actions);

} // namespace solvane::test
