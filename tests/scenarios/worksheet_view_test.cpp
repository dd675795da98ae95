// Scrolling, paging and zooming a long section in the book window.

#include "core/base/text.h"
#include "core/commands/command_queue.h"
#include "core/documents/document.h"
#include "core/documents/view.h"
#include "core/regions/marked_regions.h"
#include "core/regions/region_list.h"
#include "dialogs/number_dialogs.h"
#include "graphics/print/page_layout.h"
#include "platform/window.h"
#include "resources/menu_id.h"
#include "shell/services.h"
#include "support/fixtures.h"

namespace solvane::test {
namespace {

// A hard page break at row 200, then 60 rows of a result and a text.
class long_section : public program {
protected:
    // Positions in the file are steps from the region before. The break lies 4 + 21 = 25 lines
    // down, which is row 200, so a line is 8 rows. A result stands at column 2 and its text 14
    // further on, hence the -14 that leads back for the next row. Regions count from 1: the
    // definition of a, the break, then a result and a text for each row, so row r has its result
    // in region 3 + 2r.
    long_section() {
        std::string text = ".SLVN 303020000 1 74 0 0\n.EQN 4 2 0 0\n{0:a}NAME:7\x11\n.TXT 21 -1 0 0\nC x1,1,0,0\n";
        for (int row = 0; row < 60; ++row) {
            text += format_text(".EQN 5 %d 0 0\n(%d)/({0:a}NAME)={0}?_n_u_l_l_\x11\n", row == 0 ? 1 : -14, row);
            text += ".TXT 0 14 0 0\nCg a20.0,20.0,9\n{\\rtf1\\ansi a row}\n";
        }
        create_book_window("Long");
        // The window is made ready and the queue settled before the load is posted, so that the
        // file goes into a finished document.
        set_doc_ready(this_document);
        settle();
        post_command(command_code::load, home().write("long.swd", text));
    }

    // Compares the picture as the last command left it with the one after a full redraw. A strip
    // that scrolling shifted wrongly or left unpainted makes the two differ.
    bool looks_freshly_painted() {
        const platform::image shown = document_image();
        post_command(command_code::redraw);
        return document_image() == shown;
    }

    int thumb() { return document_window().edge_scroll_bar(platform::orientation::vertical).position(); }
};

TEST_F(long_section, scrolling_leaves_the_picture_that_a_repaint_gives) {
    for (const char* zoom : {"100", "130"}) {
        post_command(command_code::zoom, zoom);
        // Small and large steps, both ways and on both axes. The view is not put back between
        // steps, so each one starts from the picture that the last one left.
        for (const char* step : {"40 0", "413 3", "328 24", "-48 -8", "-700 0"}) {
            post_command(command_code::move, step);
            EXPECT_TRUE(looks_freshly_painted()) << step << " at " << zoom;
        }
    }
}

TEST_F(long_section, pages_end_at_a_hard_break_and_then_at_the_page_length) {
    press("Shift+PgDown");
    // A page may start up to a grid step away from the exact boundary, so the view is compared
    // with that tolerance.
    EXPECT_NEAR(view_top(), 200, grid_step_y);
    press("Shift+PgDown");
    EXPECT_NEAR(view_top(), 200 + page_length(), grid_step_y);
    EXPECT_EQ(status(platform::status_field::page), "Page 3");
    press("Shift+PgUp");
    EXPECT_EQ(status(platform::status_field::page), "Page 2");

    post_command(command_code::goto_page, "99");
    // A number past the end goes to the last page instead of being refused.
    EXPECT_EQ(current_page_number(this_document), document_page_range(this_document).last);
    post_command(command_code::goto_page, "1");
    EXPECT_EQ(view_top(), 0);
}

TEST_F(long_section, go_to_page_offers_the_last_page_whichever_it_is) {
    const int last = document_page_range(this_document).last;
    ASSERT_GT(last, 2);
    // The handler is set before the command, because the dialog opens and is answered while the
    // command runs.
    on_dialog([](dialog_user& user) {
        user.click(goto_control::last);
        user.ok();
    });
    command(menu_id::go_to_page);
    EXPECT_EQ(current_page_number(this_document), last);

    // Wider margins make more pages.
    post_command(command_code::goto_page, "1");
    // The view is back on page 1 by now, so the dialog can show a current page that differs from
    // the number it offers.
    post_command(command_code::print_setup, "1.2 1.2 3 3 0");
    const int later_last = document_page_range(this_document).last;
    ASSERT_GT(later_last, last);
    on_dialog([later_last](dialog_user& user) {
        EXPECT_EQ(user->text(goto_control::number), std::to_string(later_last));
        EXPECT_EQ(user->text(goto_control::current_page), "1");
        user.cancel();
    });
    command(menu_id::go_to_page);
}

TEST_F(long_section, the_thumb_and_the_view_follow_each_other) {
    // The thumb runs over a scale of 1000, so 500 puts the top of the view at half the document's
    // extent.
    post_command(command_code::scroll_thumb_v, "500");
    post_command(command_code::scroll_end);
    EXPECT_EQ(view_top(), document_extent(this_document).bottom / 2);
    EXPECT_NEAR(thumb(), 500, 1);
    // Row 35 has its result in region 3 + 2 * 35 = 73, and 35 / 7 is 5.
    EXPECT_EQ(shown_result(3 + 2 * 35), "5");
}

TEST_F(long_section, a_rubber_band_held_below_the_window_scrolls_and_keeps_selecting) {
    click({400, 216});
    post_command(command_code::select_init, "400 216");
    // The pointer stays far below the window, so each extension scrolls by one step: ten of them
    // make 160 rows, 16 apiece.
    for (int step = 0; step < 10; ++step)
        post_command(command_code::select_extend, "100 5000");
    post_command(command_code::select_end);
    EXPECT_EQ(view_top(), 160);
    // Rows of the section are 5 * 8 = 40 apart, so the last region marked must lie within about
    // one row of the bottom edge.
    EXPECT_GT(marked_regions().back()->bounds.anchor_row, view_bottom() - 48);
    EXPECT_TRUE(looks_freshly_painted());
}

TEST_F(long_section, breaking_pages_leaves_no_equation_across_a_boundary) {
    post_command(command_code::breakpages);
    for (const region_record& region : regions_of(this_document)) {
        if (region.type == region_type::equation) {
            // Both edges must be on the same page. Texts are left out of the check.
            EXPECT_EQ(page_number_at(region.bounds.top), page_number_at(region.bounds.bottom)) << region.id;
        }
    }
}

} // namespace
} // namespace solvane::test
