// Running the event loop from a test.
#pragma once

namespace solvane::test {

// Turns the event loop until nothing is left to do.
void settle_events();

} // namespace solvane::test
