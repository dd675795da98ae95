// Running the event loop from a test.
#pragma once

namespace solvane::test {

// Turns the event loop until nothing is left to do.
void settle_events();

// The same within so many turns; false when there is still something to do after them.
[[nodiscard]] bool settles_within(int turns);

} // namespace solvane::test
