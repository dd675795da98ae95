// The processor's own state that other code leaves behind.
#include "platform/processor.h"
#include "support/vector_state.h"

#include <gtest/gtest.h>

namespace solvane::platform {
namespace {

TEST(processor, the_upper_halves_of_the_vector_registers_are_cleared_whoever_left_them_in_use) {
    if (!test::can_see_vector_state())
        GTEST_SKIP() << "the processor cannot tell whether they are in use";
    test::leave_upper_vector_state_in_use();
    ASSERT_TRUE(test::upper_vector_state_in_use());
    clear_upper_vector_state();
    EXPECT_FALSE(test::upper_vector_state_in_use());
}

} // namespace
} // namespace solvane::platform
