// What is on the screen after editing is exactly what a fresh paint gives: nothing stale, and no traces.
#include "core/commands/command_queue.h"
#include "core/documents/document.h"
#include "core/documents/region_images.h"
#include "core/documents/repaint.h"
#include "core/documents/view.h"
#include "core/regions/marked_regions.h"
#include "core/regions/region_list.h"
#include "graphics/draw/draw_marks.h"
#include "graphics/draw/draw_outlines.h"
#include "resources/menu_id.h"
#include "support/fixtures.h"
#include "support/specimens.h"

#include <algorithm>

namespace solvane::test {
namespace {

// Edits worksheets at several zooms and checks that the picture left on the screen is the one a
// full repaint gives. The test parameter is the zoom in per cent. Many click positions are derived
// from it, so zoom() comes before those clicks. After an edit, stale_pixels() takes the screen as
// it stands, throws away the stored region images, repaints and counts the pixels that differ.
// selection_frames adds a sheet of four regions, laid out before the zoom changes, and rubber-band
// selection on it.
class typesetting : public scratchpad, public testing::WithParamInterface<int> {
protected:
    void zoom() {
        post_command(command_code::zoom, std::to_string(GetParam()));
        settle();
    }

    int stale_pixels() {
        draw_crosshair(false);
        // This picture has to be taken before the region images are discarded and the view
        // refreshed, or both pictures would show the repaint.
        const platform::image shown = document_image();
        discard_all_region_images();
        refresh_document_view();
        const platform::image fresh = document_image();
        int count = 0;
        // The first picture alone sets the bound, so both must hold the same number of pixels.
        for (std::size_t i = 0; i < shown.pixels.size(); ++i)
            count += shown.pixels[i] != fresh.pixels[i] ? 1 : 0;
        return count;
    }
};

TEST_P(typesetting, editing_leaves_no_trace) {
    zoom();
    click({40, GetParam()});
    for (const char key : std::string_view("(1+a/b^2  )*\\x.max +&t\t0\t1\tt")) {
        // The check repaints everything, so each key starts from a full paint and a count above
        // zero belongs to that key alone.
        type({&key, 1});
        ASSERT_EQ(stale_pixels(), 0) << "after " << key;
    }
    for (const char* key : {"Up", "Up", "Left", "Backspace", "Backspace", "Up", "Up", "Up", "Backspace", "Enter"}) {
        press(key);
        ASSERT_EQ(stale_pixels(), 0) << "after " << key;
    }
}

TEST_P(typesetting, results_and_errors_come_and_go_without_a_trace) {
    zoom();
    click({40, GetParam()});
    for (const char* keys : {"2+=", "\t123456\n", "1i*m=", "\n", "i:0;11\n", "v[i:i\n\n\n\n", "v=", "\n"}) {
        type(keys);
        ASSERT_EQ(stale_pixels(), 0) << "after " << keys;
    }
}

TEST_P(typesetting, a_neighbour_that_was_covered_comes_back) {
    zoom();
    click({GetParam(), GetParam()});
    type("neighbour:1\n");
    click({GetParam() / 2, GetParam()});
    type("averylongnameindeed");
    // The name has 19 characters and 17 are taken back, which leaves "av". At a zoom of 100 it
    // starts at 50 and had grown rightwards over the neighbour at 100 on the same line.
    type(std::string(17, '\b'));
    EXPECT_EQ(stale_pixels(), 0);
}

TEST_P(typesetting, a_result_that_grows_does_not_wipe_the_text_beside_it) {
    zoom();
    const int unit = GetParam() / 5;
    click({unit, unit});
    type("a:2\n");
    click({unit, 3 * unit});
    type("a=\n");
    click({4 * unit, 3 * unit});
    type("\"metres");
    click({unit + unit / 4, unit});
    press("Right");
    press("Right");
    press("Right");
    // The definition becomes 2*1234, so the result one line down grows from 2 to 2468, towards the
    // text that starts three units to its right.
    type("*1234");
    click({8 * unit, 6 * unit});
    EXPECT_EQ(stale_pixels(), 0);

    click({unit + unit / 4, 3 * unit});
    click({8 * unit, 6 * unit});
    EXPECT_EQ(stale_pixels(), 0) << "after a visit to the result";
}

// A message under an equation reaches over the equation below; it stays in front whichever is painted last.
TEST_P(typesetting, an_error_message_stays_in_front_of_the_equation_below) {
    zoom();
    const int unit = GetParam() / 5;
    const auto red_pixels = [&] {
        draw_crosshair(false);
        // A pixel of red 200 with green and blue 100 counts, since 200 > 196; with 104 it does
        // not.
        constexpr int clearly = 96;
        return std::ranges::count_if(document_image().pixels, [](platform::color pixel) {
            return pixel.red > pixel.green + clearly && pixel.red > pixel.blue + clearly;
        });
    };
    click({unit, 2 * unit});
    type("2+=\n");
    const auto one_message = red_pixels();
    // Without this floor a message that was not painted at all would pass the comparisons below as
    // zero equal to zero.
    ASSERT_GT(one_message, 100);

    click({unit / 2, 3 * unit + unit / 2});
    type("44444444+5555555=\n");
    EXPECT_EQ(red_pixels(), one_message) << "after the equation below";
    click({unit / 2 + 2, 3 * unit + unit / 2});
    type("1\n");
    EXPECT_EQ(red_pixels(), one_message) << "after editing the equation below";
    click({unit + 2, 2 * unit});
    type("3\n");
    click({unit / 2, 5 * unit});
    EXPECT_EQ(red_pixels(), one_message) << "after editing the equation with the message";

    // The second pair is typed in the opposite order, lower equation first. Twice the count of one
    // message means that neither message has lost a pixel to its neighbour.
    click({unit / 2, 7 * unit});
    type("44444444+5555555=\n");
    click({unit, 5 * unit + unit / 2});
    type("2+=\n");
    EXPECT_EQ(red_pixels(), 2 * one_message) << "with the equation below typed first";

    refresh_document_view();
    EXPECT_EQ(red_pixels(), 2 * one_message) << "after a fresh paint";
    EXPECT_EQ(stale_pixels(), 0);
}

TEST_P(typesetting, a_sheet_with_every_kind_of_node_is_painted_the_same_every_time) {
    open_worksheet(specimen_sheet(specimens()));
    zoom();
    EXPECT_THAT(take_boxes(), testing::IsEmpty());
    // No edit lies between this paint and the one in stale_pixels(), so a difference would come
    // from the region images that are discarded in between.
    refresh_document_view();
    EXPECT_EQ(stale_pixels(), 0);
}

TEST_P(typesetting, no_rule_falls_between_the_pixels) {
    zoom();
    for (int row = 40; row < 48; ++row) {
        const platform::image before = document_image();
        // The red value changes with the row, so a strip that lands on the same pixels as the one
        // before it still alters the picture. At a zoom of 75 a height of one is less than a
        // pixel, and must not round away to nothing.
        fill_block({row, 40, row + 1, 80}, make_color_value(row, 0, 0));
        EXPECT_NE(document_image(), before) << row;
    }
}

// With the regions shown, a selection frame lies partly on a region's white box and partly on the grey round it.
class selection_frames : public typesetting {
protected:
    selection_frames() {
        click({160, 120});
        type("\"Some text");
        for (const platform::point place : {platform::point{40, 40}, {160, 40}, {40, 120}}) {
            click(place);
            type("a:3\n");
        }
        command(menu_id::view_regions);
    }

    // A place on the unzoomed sheet, in the window's pixels.
    static platform::point zoomed(int column, int row) {
        return {zoom_length(this_document, column), zoom_length(this_document, row)};
    }

    // A rubber band from beside a region to beside its opposite corner.
    void select(const box& bounds) {
        // The margin of 4 starts the drag outside the region, so that it draws a band and does not
        // take hold of the region. Bounds of 16, 16, 132, 228 give a drag from (232, 12) to (12,
        // 136) before zooming.
        drag(zoomed(bounds.right + 4, bounds.top - 4), zoomed(bounds.left - 4, bounds.bottom + 4));
    }
};

TEST_P(selection_frames, a_frame_that_goes_gives_back_what_lay_under_it) {
    zoom();
    const platform::point empty = zoomed(400, 300);
    for (const region_record& region : regions_of(this_document)) {
        select(doc_to_window(region.bounds));
        // Marks are compared by address, so the records must stay where they are while the loop
        // runs.
        ASSERT_THAT(marked_regions(), testing::ElementsAre(&region));
        click(empty);
        EXPECT_EQ(stale_pixels(), 0) << "after the region at " << region.bounds.top << ", " << region.bounds.left;
    }
    select(doc_to_window({16, 16, 132, 228}));
    ASSERT_THAT(marked_regions(), testing::SizeIs(4));
    click(empty);
    EXPECT_EQ(stale_pixels(), 0) << "after all of them";
}

// The frame round a text being edited lies outside the region. Zooming paints it whole, where editing had clipped it.
TEST_P(selection_frames, the_frame_of_a_text_shown_at_a_new_zoom_goes_when_the_text_is_left) {
    click({164, 116});
    // Typed before the zoom changes, because a text cannot be edited at 25 or 50 per cent.
    type("s");
    zoom();
    click(zoomed(400, 300));
    EXPECT_EQ(stale_pixels(), 0);
    click(zoomed(164, 116));
    type("t\n");
    EXPECT_EQ(stale_pixels(), 0) << "while editing";
}

// A derived fixture does not run its base's parameterised tests, so each suite has its own list of
// zooms.
INSTANTIATE_TEST_SUITE_P(zoomed, selection_frames, testing::Values(25, 50, 100, 200),
                         testing::PrintToStringParamName());

INSTANTIATE_TEST_SUITE_P(zoomed, typesetting, testing::Values(75, 100, 200), testing::PrintToStringParamName());

} // namespace
} // namespace solvane::test
