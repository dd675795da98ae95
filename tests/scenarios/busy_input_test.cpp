// Input that arrives during a long calculation is kept, and takes effect in order afterwards.

#include "core/base/busy.h"
#include "core/base/messages.h"
#include "eval/recalc/region_evaluation.h"
#include "support/fixtures.h"

#include <chrono>

namespace solvane::test {
namespace {

using namespace ::testing;

class long_calculation : public scratchpad {
protected:
    // Polls as a calculation does, until the keys have arrived. True if the user interrupted it.
    bool calculate_while_pressing(std::string_view keys) {
        const busy_section busy;
        bool interrupted = false;
        press_after(0, keys);
        while (status() != "Press ESC to interrupt processing." && !interrupted)
            interrupted = poll_user_interrupt();
        return interrupted;
    }
};

TEST_F(long_calculation, typing_is_replayed_in_order) {
    EXPECT_FALSE(calculate_while_pressing("7 / 2 9 Backspace Space - 1 = Enter 5 ="));
    EXPECT_EQ(region_count(), 0);
    settle();
    EXPECT_EQ(shown_result(1), "2.5");
    EXPECT_EQ(shown_result(2), "5");
    EXPECT_EQ(status(), "");
}

TEST_F(long_calculation, a_click_drops_the_keys_that_follow_it) {
    {
        const busy_section busy;
        press_after(0, "2 = Enter");
        click_after(0, {300, 200});
        press_after(0, "3 =");
        for (const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(300);
             std::chrono::steady_clock::now() < end;)
            poll_user_interrupt();
        EXPECT_EQ(region_count(), 0);
    }
    settle();
    EXPECT_EQ(region_count(), 1);
    EXPECT_EQ(shown_result(1), "2");
}

TEST_F(long_calculation, kept_keys_wait_while_a_later_calculation_shows_a_box) {
    calculate_while_pressing("4 =");
    {
        const busy_section next;
        settle();
        EXPECT_EQ(region_count(), 0);
    }
    settle();
    EXPECT_EQ(shown_result(1), "4");
}

TEST_F(long_calculation, escape_forgets_the_keys_and_asks) {
    answer_box(platform::answer::cancel);
    EXPECT_FALSE(calculate_while_pressing("1 Esc 2"));
    answer_box(platform::answer::ok);
    EXPECT_TRUE(calculate_while_pressing("3 Esc"));
    settle();
    EXPECT_THAT(take_boxes(), ElementsAre("Interrupt processing", "Interrupt processing"));
    EXPECT_EQ(status(), "Processing interrupted.");
    EXPECT_EQ(region_count(), 0);
}

// The hatch of a region being calculated is drawn only when its window may repaint: when the pump runs, or a box shows.
TEST_F(long_calculation, its_marks_are_drawn_before_the_window_may_repaint) {
    static int paints = 0;
    struct counting_painter {
        counting_painter() {
            set_progress_painter([] { ++paints; });
        }
        ~counting_painter() { set_progress_painter(paint_calculation_hatch); }
    } const counting;
    paints = 0;
    calculate_while_pressing("1");
    EXPECT_GT(paints, 0);

    const int before_box = paints;
    show_error("Cannot read the data file");
    EXPECT_EQ(paints, before_box + 1);
    EXPECT_THAT(take_boxes(), ElementsAre("Cannot read the data file"));
}

} // namespace
} // namespace solvane::test
