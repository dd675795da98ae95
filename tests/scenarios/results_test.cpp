// Results as the user sees them: numbers, matrices, units, formats and output tables.
#include "core/base/scoped_value.h"
#include "core/commands/command_queue.h"
#include "core/documents/document.h"
#include "core/regions/active_region.h"
#include "core/regions/region_list.h"
#include "core/tree/eqn_region.h"
#include "core/tree/tree_walk.h"
#include "equation/layout/paint.h"
#include "equation/results/inline_result.h"
#include "equation/results/output_table.h"
#include "exchange/clipboard.h"
#include "graphics/draw/draw_state.h"
#include "support/fixtures.h"
#include "support/recording_surface.h"
#include "support/specimens.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <tuple>
#include <utility>

namespace solvane::test {
namespace {

using testing::HasSubstr;

// The helpers look only at the last region of the document, so a test types or places the equation
// it checks after all others. They read the result in two ways: from the inline layout as text, or
// from the result's node, which the table functions take.
class results : public scratchpad {
protected:
    static eqn_region& last_equation() { return *rcbl_last_record(this_document)->data.equation(); }

    static expr_node* result_leaf() {
        return find_node(last_equation().root, [](const expr_node* node) { return node->is(node_kind::odisp); });
    }

    // The last inline result: its elements parted by '|', then its units, with '*' for the multiplication dot.
    static std::string drawn() {
        const result_layout* layout = last_equation().result_layout.get();
        // An equation without an inline layout reads as a word that no case expects, so a
        // comparison fails with a clear message.
        if (layout == nullptr)
            return "nothing";
        std::string text;
        for (const std::string& element : layout->texts)
            text += (text.empty() ? "" : "|") + element;
        text += layout->units_text;
        std::ranges::replace(text, '\x1B', '*');
        return text;
    }

    void format(std::string_view line) {
        // The command is posted to a queue, so it must settle before a caller reads what the
        // format changed.
        post_command(command_code::format, line);
        settle();
    }

    // The middle of a cell of a table with one narrow column; row -1 is the band of headers.
    static platform::point table_cell_at(int row) {
        const box table = region_box_to_window(last_equation().region, result_leaf()->layout_box);
        // Rows are 21 pixels apart and row 0 is centred 27 below the top: row 2 lies at 69, the
        // header band at 6.
        return {table.left + 32, table.top + 27 + 21 * row};
    }

    // Copies whatever the active region has selected; a clipboard without text gives "nothing".
    std::string copied() {
        post_command(command_code::copy);
        settle();
        return clipboard_get_text().value_or("nothing");
    }
};

TEST_F(results, numbers_are_shown_in_the_default_format) {
    // Brackets hold an exponent, so 10[5] is ten to the fifth. Parts too small to show vanish:
    // 10^-20 reads as 0, and an imaginary part of 10^-12 leaves a plain 1.
    const std::pair<const char*, const char*> cases[] = {
        {"1/3=", "0.333"},
        {"123456=", "1.235*10[5]"},
        {"0=", "0"},
        {"10^-20=", "0"},
        {"1i=", "i"},
        {"-1i=", "-i"},
        {"3-2i=", "3 - 2i"},
        {"1+10^-12 *1i=", "1"},
        {"2*kg*m/sec^2=", "2*kg*m*sec[-2]"},
    };
    for (const auto& [keys, text] : cases) {
        type(keys);
        EXPECT_EQ(drawn(), text) << keys;
        // Leaves the equation, so that the next case starts a new one, which is then the last.
        type("\n");
    }
}

TEST_F(results, the_status_bar_gives_the_answer_in_full) {
    type("1/3=");
    press("Ctrl+F");
    EXPECT_EQ(status(), "0.3333333333333333");
    type("\n3-2i=");
    press("Ctrl+F");
    // Unlike the sheet, which shows 3 - 2i, the status bar keeps the plus and puts the sign on the
    // imaginary part.
    EXPECT_EQ(status(), "3 + -2*i");
}

TEST_F(results, units_typed_after_a_result_scale_it) {
    type("d:5*km\nd=");
    EXPECT_EQ(drawn(), "5*10[3]*m");
    press("Right");
    type("km\n");
    // 5000 m divided by 1 km is a bare 5, with no units left to draw.
    EXPECT_EQ(drawn(), "5");
}

// From the first column up to, not including, the second.
using columns = std::pair<int, int>;

// A rule is a line, which leaves out its last pixel, or a rectangle; a disc is an outline round its pixels' centres.
columns sign_ink(const drawn_item& part) {
    const auto [least, most] = std::ranges::minmax(part.points, {}, &platform::point::x);
    // A line from 10 to 14 inks 10 to 13 and gives {10, 14}; a polygon with the same points inks
    // 14 as well and gives {10, 15}. A vertical line at 10 still has one column, {10, 11}.
    const bool past_the_end = part.kind != primitive::polygon && least.x != most.x;
    return {least.x, past_the_end ? most.x : most.x + 1};
}

// Where a text's ink starts and ends, on the surface with fixed metrics.
columns text_ink(recording_surface& surface, const drawn_item& text) {
    // The ink is measured in the surface's current font, so the font that the text was drawn with
    // has to be set first.
    surface.state.font = text.state.font;
    const platform::rect ink = surface.text_ink(text.text);
    return {text.points[0].x + ink.left, text.points[0].x + ink.right};
}

// Each case is drawn on a recording surface. The test finds the texts on both sides of the sign,
// joins the ink of the shapes between them, and compares the gaps left and right.
TEST_F(results, a_sign_between_two_parts_of_a_result_stands_in_the_middle_of_the_gap_between_their_inks) {
    // What is typed, the units typed after the result, and the texts on either side of the sign.
    const std::tuple<const char*, const char*, const char*, const char*> cases[] = {
        {"0.01*m^2=", "", "0.01", "m"}, {"3*mm=", "", "0.003", "m"}, {"30*mm=", "mm", "30", "mm"},
        {"123456=", "", "1.235", "10"}, {"1+8i=", "", "1", "8i"},
    };
    for (const auto& [keys, units, before, after] : cases) {
        type(keys);
        if (*units != '\0') {
            press("Right");
            type(units);
        }
        type("\n");
        recording_surface surface;
        {
            // Both values are restored at the end of the block, so the drawing after it goes to
            // the usual target again.
            const scoped_value offscreen(draw_state.offscreen, true);
            const scoped_value target(draw_state.offscreen_dc, static_cast<platform::surface*>(&surface));
            // Without this the layout made for the screen could be kept, and its positions would
            // not match the metrics of the recording surface.
            last_equation().flags.needs_layout = true;
            refresh_equation_region(&last_equation());
        }
        // Lays the equation out once more for the usual target, so that no later step works with
        // positions measured on the recording surface.
        last_equation().flags.needs_layout = true;
        refresh_equation_region(&last_equation());

        // The result stands right of what was typed: the last text that reads `before`, and the next one that reads
        // `after`.
        std::optional<drawn_item> left;
        std::optional<drawn_item> right;
        for (const drawn_item& item : surface.items_of(primitive::text)) {
            // A typed number such as 0.01 is drawn twice, in the expression and in the result; the
            // rightmost one belongs to the result.
            if (item.text == before && (!left || item.points[0].x > left->points[0].x))
                left = item;
        }
        ASSERT_TRUE(left) << keys;
        for (const drawn_item& item : surface.items_of(primitive::text)) {
            const int x = item.points[0].x;
            if (item.text == after && x > left->points[0].x && (!right || x < right->points[0].x))
                right = item;
        }
        ASSERT_TRUE(right) << keys;
        std::optional<columns> sign;
        for (const drawn_item& part : surface.items) {
            if (part.kind == primitive::text || part.kind == primitive::clip)
                continue;
            const columns ink = sign_ink(part);
            // Ink that reaches beyond the starts of the two texts, such as a line in the typed
            // expression, is not part of the sign.
            if (ink.first < left->points[0].x || ink.second > right->points[0].x)
                continue;
            // A sign may be drawn in several pieces, so their columns are joined: {10, 15} and
            // {12, 13} give {10, 15}.
            sign = sign ? columns{std::min(sign->first, ink.first), std::max(sign->second, ink.second)} : ink;
        }
        ASSERT_TRUE(sign) << keys;
        const int gap_before = sign->first - text_ink(surface, *left).second;
        const int gap_after = text_ink(surface, *right).first - sign->second;
        EXPECT_GT(std::min(gap_before, gap_after), 0) << keys;
        // An odd number of spare pixels cannot be halved: five can only fall as two and three.
        EXPECT_LE(std::abs(gap_before - gap_after), 1) << keys << ": " << gap_before << " and " << gap_after;
    }
}

TEST_F(results, a_local_format_is_saved_and_outlasts_a_global_one) {
    type("255=");
    format(" LOCAL rd=h ct=10 et=3 pr=3 tr=0 vm=0");
    EXPECT_EQ(drawn(), "ffh");
    // Without LOCAL the line sets the global format. The equation is still the active one, yet its
    // own hexadecimal format wins over the octal.
    format(" rd=O ct=10 im=i et=3 zt=15 pr=3 tr=0 vm=0");
    EXPECT_EQ(drawn(), "ffh");

    type("\n255=");
    format(" rd=H ct=10 im=i et=3 zt=15 pr=3 tr=0 vm=0");
    // The case of the radix letter sets the case of the digits: 255 is ffh with rd=h and FFH with
    // rd=H.
    EXPECT_EQ(drawn(), "FFH");
    type("\n");
    const std::string file = saved_text();
    EXPECT_THAT(file, HasSubstr("255={-13773}?_n_u_l_l_\x11"));
    open_worksheet(file);
    EXPECT_EQ(drawn(), "FFH");
}

TEST_F(results, nine_rows_are_inline_and_ten_go_to_a_table_unless_the_format_says_otherwise) {
    type("i:0;8\nv[i:i^2\nv=\n");
    EXPECT_EQ(drawn(), " 0| 1| 4| 9| 16| 25| 36| 49| 64");
    // Index 9 adds a tenth row to the nine from 0 to 8, which is enough to turn the result into a
    // table.
    type("v[9:81\nv=");
    ASSERT_TRUE(spdsht_shows_matrix(result_leaf()));
    EXPECT_EQ(spdsht_visible_counts(result_leaf()), (table_cell{10, 1}));

    // With vm=1 the ten rows are drawn inline, though their count alone would call for a table.
    format(" LOCAL rd=d ct=10 et=3 pr=3 tr=0 vm=1");
    EXPECT_FALSE(spdsht_shows_matrix(result_leaf()));
    EXPECT_THAT(drawn(), testing::EndsWith("| 64| 81"));
}

TEST_F(results, ten_squares_fill_a_table_whose_rows_are_numbered_from_the_origin) {
    type("i:0;9\nv[i:i^2\n\n\n\n\nv=\n");
    ASSERT_TRUE(spdsht_shows_matrix(result_leaf()));
    EXPECT_EQ(spdsht_visible_counts(result_leaf()), (table_cell{10, 1}));
    EXPECT_EQ(spdsht_scroll_position(result_leaf()), (table_cell{0, 0}));
    // A click on the header band selects the whole table, so the copy holds all ten squares and
    // none of the row numbers.
    click(table_cell_at(-1));
    EXPECT_THAT(copied(), testing::MatchesRegex("0\\s+1\\s+4\\s+9\\s+16\\s+25\\s+36\\s+49\\s+64\\s+81\\s*"));
}

TEST_F(results, a_very_long_vector_is_cut_short_inline) {
    format(" rd=d ct=10 im=i et=3 zt=15 pr=3 tr=0 vm=1");
    // Setting index 249 makes a vector of 250 rows; vm=1 keeps it out of a table, and the layout
    // stops at 201.
    type("v[249:1\nv=");
    EXPECT_EQ(last_equation().result_layout->rows, 201);
}

TEST_F(results, the_cells_selected_in_a_table_are_copied) {
    type("i:0;9\nv[i:i^2\n\n\n\n\nv=\n");
    click(table_cell_at(2));
    // Rows count from 0, so rows 2 to 4 hold the squares 4, 9 and 16.
    drag(table_cell_at(2), table_cell_at(4));
    EXPECT_THAT(copied(), testing::MatchesRegex("4\\s+9\\s+16\\s*"));
    click(table_cell_at(-1));
    EXPECT_THAT(copied(), testing::MatchesRegex("0\\s+1\\s+4\\s.*\\s81\\s*"));
}

TEST_F(results, a_table_keeps_its_size_and_scroll_position_in_the_file) {
    open_worksheet(
        specimen_sheet(std::array{specimen{2, 1, "('M')[(29,29):1"}, specimen{16, 1, "'M'={0 3 20 1 1 20 15}?_"}}));
    // The file stores the scroll column before the row, 3 then 20, while a table_cell has the row
    // first.
    EXPECT_EQ(spdsht_scroll_position(result_leaf()), (table_cell{20, 3}));
    EXPECT_LE(result_leaf()->layout_box.right - result_leaf()->layout_box.left, 20 * grid_step_x);
    // The two counts given as 1 1 are replaced by counts between 2 and 9, while the scroll
    // position and the closing 20 15 come back unchanged.
    EXPECT_THAT(saved_text(), testing::ContainsRegex("=\\{0 3 20 [2-9] [2-9] 20 15\\}\\?"));
}

TEST_F(results, a_result_too_large_for_its_units_is_an_error_not_a_number) {
    type("10^300 *m=");
    press("Right");
    type("10^-300 *m\n");
    // 10^300 divided by 10^-300 is 10^600, far beyond the largest double, about 1.8*10^308.
    EXPECT_EQ(shown_error(1), "overflow");
}

} // namespace
} // namespace solvane::test
