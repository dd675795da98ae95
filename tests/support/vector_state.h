// The upper halves of the vector registers, as other code in the process may leave them: in use, which makes our SSE
// code slow. Only where the processor can say whether they are in use can a test look.
#pragma once

namespace solvane::test {

// The processor has AVX, and tells which parts of its state are in use.
[[nodiscard]] bool can_see_vector_state();

// Leaves the upper halves in use, as code built for AVX may.
void leave_upper_vector_state_in_use();

// Whether the upper halves are in use.
[[nodiscard]] bool upper_vector_state_in_use();

} // namespace solvane::test
