// Where the popup window goes.

#include "shell/popup_window.h"

#include <gtest/gtest.h>

namespace solvane {
namespace {

using platform::rect;

constexpr platform::extent screen{1000, 800};
constexpr rect top_left{10, 10, 110, 30};
constexpr rect bottom_right{800, 700, 900, 720};

// The popup touches the region's corner nearest the middle: its top left is at (110, 30) in the
// first case, its bottom right at (800, 700) in the second. A wanted size of 300 by 200 gives a
// window of 308 by 216, a tiny one is raised to 208 by 176, and a huge one is cut to the screen.
TEST(popup_place, is_beside_the_region_towards_the_middle_of_the_screen) {
    EXPECT_EQ(place_popup(top_left, {10, 10}, screen, {}), (rect{110, 30, 318, 206}));
    EXPECT_EQ(place_popup(bottom_right, {300, 200}, screen, {}), (rect{492, 484, 800, 700}));
    EXPECT_EQ(place_popup(top_left, {5000, 5000}, screen, {}), (rect{0, 0, 1000, 800}));
}

TEST(popup_place, is_where_the_user_left_it_unless_that_covers_the_region) {
    // Clear of the first region, but it spans 700 to 908 by 600 to 776 and so covers the second
    // one completely.
    const rect moved{700, 600, 908, 776};
    EXPECT_EQ(place_popup(top_left, {10, 10}, screen, moved), moved);
    EXPECT_TRUE(intersected(place_popup(bottom_right, {10, 10}, screen, moved), bottom_right).empty());
}

} // namespace
} // namespace solvane
