// Esc ends the numeric routines that can run for long, and they leave no value behind.

#include "support/fixtures.h"

namespace solvane::test {
namespace {

class long_routines : public scratchpad {
protected:
    // Evaluates the expression that has just been typed, and gives what it shows after the interruption.
    std::string interrupt_evaluation() {
        answer_box(platform::answer::ok);
        press_after(200, "Esc");
        type("=\n");
        EXPECT_THAT(take_boxes(), testing::ElementsAre("Interrupt processing"));
        EXPECT_EQ(shown_result(region_count()), "");
        return shown_error(region_count());
    }
};

TEST_F(long_routines, a_matrix_power) {
    type("M:identity(89)*1i\nM^10000");
    EXPECT_EQ(interrupt_evaluation(), "interrupted");
}

TEST_F(long_routines, nested_integrals) {
    type("a(x):x\n");
    for (char name = 'b'; name <= 'h'; ++name)
        type(name + std::string("(x):&") + static_cast<char>(name - 1) + "(x*t)\t0\t1\tt\n");
    type("h(1)");
    EXPECT_EQ(interrupt_evaluation(), "interrupted");
}

TEST_F(long_routines, the_solver_which_gives_back_its_guess) {
    type("i:1;1000000000\nx:1\nGiven\nif(x>1,i$x,x)");
    press("Ctrl+=");
    type("9\nFind(x)");
    EXPECT_THAT(interrupt_evaluation(), testing::AnyOf("interrupted", "error in solve block"));
    type("x=\n");
    EXPECT_EQ(shown_result(6), "1");
}

} // namespace
} // namespace solvane::test
