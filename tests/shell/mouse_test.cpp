// The mouse in document windows, and the popup that a double click opens.

#include "books/book_window.h"
#include "books/navigation.h"
#include "core/documents/document.h"
#include "core/documents/view.h"
#include "core/regions/region_list.h"
#include "platform/help.h"
#include "platform/window.h"
#include "shell/services.h"
#include "support/demo_book.h"
#include "support/fixtures.h"
#include "support/worksheet_view.h"

#include <gmock/gmock.h>

namespace solvane::test {
namespace {

using ::testing::ElementsAre;

// The document must hold at least one region. The result refers to the live record, so a test that
// compares positions before and after an action has to copy the box first.
const box& first_region() {
    return rcbl_first_record(this_document)->bounds;
}

// A little inside the left edge and on the anchor row, so that a click there lands on the region
// and not beside it.
platform::point start_of_first_region() {
    return {first_region().left + 3, first_region().anchor_row};
}

// The drag from (200, 100) to (2, 2) spans the region and selects it. A click on it must then
// leave it in place and enter it, which shows in the equation command being enabled.
TEST_F(scratchpad, a_click_on_a_selected_region_enters_it_and_a_drag_moves_it) {
    type("abc:1\n");
    const box before = first_region();
    drag({200, 100}, {2, 2});
    click(start_of_first_region());
    EXPECT_EQ(first_region(), before);
    EXPECT_TRUE(is_menu_enabled("Math/Toggle Equation"));

    // A click on empty sheet leaves the region, so that the next drag selects it afresh.
    click({200, 200});
    drag({200, 100}, {2, 2});
    const platform::point grip = start_of_first_region();
    drag(grip, {grip.x + 80, grip.y + 40});
    // offset_box() takes rows before columns: 80 across and 40 down in the drag is (40, 80) here.
    EXPECT_EQ(first_region(), offset_box(40, 80, before));
}

// The place within the result decides: its right end asks for a unit, and 22 further left, on the
// number, the format dialog opens.
TEST_F(scratchpad, a_double_click_opens_the_dialog_that_suits_the_place) {
    std::vector<std::string> titles;
    const auto note_title = [&](dialog_user& user) { titles.push_back(user->title()); };
    type("1/3=");
    const box result = first_region();
    // Each script serves one dialog and has to be queued before the double click that opens it.
    on_dialog(note_title);
    double_click({result.right - 2, result.anchor_row});
    on_dialog(note_title);
    double_click({result.right - 24, result.anchor_row});
    EXPECT_THAT(titles, ElementsAre("Insert Unit", "Numerical Format"));
}

// While everything fits in the window the wheel must not scroll at all.
TEST_F(scratchpad, the_wheel_stays_within_the_sheet) {
    type("a:1\n\n\n\n\nb:2\n");
    wheel(3);
    EXPECT_EQ(view_top(), 0);

    // Makes the window lower than the sheet, so that one notch down now has an effect. Five
    // notches back are more than were scrolled, and the view has to stop at 0.
    document_window().set_bounds({0, 0, 300, 120});
    settle();
    wheel(1);
    EXPECT_GT(view_top(), 0);
    wheel(-5);
    EXPECT_EQ(view_top(), 0);
}

// The click on empty sheet shows no page and does not end help mode either, since the click on the
// region explains it without another Shift+F1.
TEST_F(scratchpad, a_click_in_help_mode_explains_what_is_under_it) {
    type("cosh(1)\n");
    press("Shift+F1");
    click({200, 200});
    EXPECT_EQ(platform::shown_help_page(), "");
    click(start_of_first_region());
    EXPECT_EQ(platform::shown_help_page(), "10101");
}

// The popup is opened three times from the same heading and closed in a different way each time:
// by Esc, by a click in the book, and by the close command.
TEST_F(program, the_popup_gives_way_to_the_document) {
    drop_files({write_demo_book(home())});
    go_to_topic("waves");
    settle();
    const platform::point heading = start_of_first_region();

    double_click(heading);
    ASSERT_TRUE(is_popup_shown());
    press("Esc");
    EXPECT_FALSE(is_popup_shown());

    double_click(heading);
    // Besides closing the popup, the click must make the book window the current document again.
    click({400, 300});
    EXPECT_FALSE(is_popup_shown());
    EXPECT_EQ(current_document(), get_book_window());

    double_click(heading);
    // A single close command takes both the popup and the book, so no caption is left.
    command(menu_id::close);
    EXPECT_FALSE(is_popup_shown());
    EXPECT_THAT(captions(), ElementsAre());
}

} // namespace
} // namespace solvane::test
