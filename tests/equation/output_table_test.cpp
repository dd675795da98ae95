// The grid of an output table with fixed metrics: fitting, scrolling, selecting and resizing.
#include "equation/results/table_scrolling.h"
#include "equation/results/table_selection.h"
#include "support/recording_surface.h"

#include <gtest/gtest.h>

#include <numeric>

namespace solvane::test {
namespace {

using platform::scroll_action;

// A table model is laid out over a matrix of running numbers, and the tests scroll, resize and
// select in it as a user would. The model and the source are kept apart: show changes the matrix
// behind the source and lays the model out again, while scrolling and resizing act on the model.
// Cells are addressed by their place in the visible part, so after scrolling they differ from the
// matrix indices.
class output_table : public testing::Test {
protected:
    output_table() {
        draw_state.offscreen = true;
        draw_state.offscreen_dc = &surface;
        // The surface must be in place before this first layout, which measures text.
        show(100, 20);
    }

    ~output_table() override { draw_state = {}; }

    // The elements count from 0, column by column.
    void show(int rows, int columns) {
        // Resizing may move the numbers in memory, so the array is given the new pointer before
        // the next layout.
        numbers.resize(rows * columns);
        std::iota(numbers.begin(), numbers.end(), 0);
        matrix.type = value_type::real | value_type::array;
        matrix.array = {numbers.data(), nullptr, rows, columns, rows, 0};
        spdsht_model_layout(model, source);
    }

    bool scroll(scroll_action action, int position = 0, platform::orientation way = platform::orientation::vertical) {
        return spdsht_scroll(model, source, {way, action, position});
    }

    // Two units inside the corner keeps the press within the cell and off its border.
    spdsht_selection press(table_cell cell) const {
        const draw_rect area = spdsht_cell_rect(model, cell);
        return spdsht_mouse_press(model, area.left + 2, area.top + 2);
    }

    recording_surface surface;
    std::vector<double> numbers;
    value_entry matrix;
    // This holds the address of the matrix, so a changed matrix counts from the next layout on.
    table_source source{&matrix, 1, {}, 1};
    spdsht_model model;
};

TEST_F(output_table, shows_what_fits_and_never_less_than_one_cell) {
    EXPECT_LE(model.size.width, model.size_limit.width);
    EXPECT_LE(model.size.height, model.size_limit.height);
    // Less than 30 units of height may stay unused.
    EXPECT_GT(model.size.height, model.size_limit.height - 30);
    EXPECT_TRUE(model.vertical_scroll_needed() && model.horizontal_scroll_needed());
    // Element row 2, column 1 is 1 * 100 + 2, while headers count from 1.
    EXPECT_EQ(model.cells[2][1].text, "102");
    EXPECT_EQ(model.row_header(0), "1");
    EXPECT_EQ(spdsht_model_baseline(model), spdsht_cell_rect(model, {5, 0}).bottom);

    spdsht_model_resize(model, -1000, -1000);
    spdsht_model_layout(model, source);
    EXPECT_EQ(model.visible, (table_cell{1, 1}));
    // Half of one visible row is 0, yet a page must still move by one row or the table would be
    // stuck.
    EXPECT_TRUE(scroll(scroll_action::page_forward));
    EXPECT_EQ(model.first.row, 1);
}

TEST_F(output_table, scrolls_within_the_matrix_and_not_while_the_thumb_is_held) {
    EXPECT_FALSE(scroll(scroll_action::line_back));
    // Dragging the thumb changes nothing, although 50 is a valid position; only the drop below
    // scrolls.
    EXPECT_FALSE(scroll(scroll_action::drag, 50));
    const int page = model.visible.row / 2;
    EXPECT_TRUE(scroll(scroll_action::page_forward));
    EXPECT_EQ(model.first.row, page);
    // Position 100 lies beyond the last possible first row, so it is cut to leave the last row at
    // the bottom.
    EXPECT_TRUE(scroll(scroll_action::drop, 100));
    EXPECT_EQ(model.first.row + model.visible.row, 100);
    EXPECT_FALSE(scroll(scroll_action::line_forward));
}

TEST_F(output_table, reaches_the_last_column_although_the_numbers_there_are_wider) {
    // The first columns hold numbers of up to three digits, the last ones 1900 to 1999, so the
    // table may grow wider but not past its limit.
    const table_extent before = model.size;
    const int baseline = spdsht_model_baseline(model);
    EXPECT_TRUE(scroll(scroll_action::to_end, 0, platform::orientation::horizontal));
    EXPECT_EQ(model.first.column + model.visible.column, 20);
    EXPECT_GE(model.size.width, before.width);
    EXPECT_EQ(spdsht_model_baseline(model), baseline);
    EXPECT_LE(model.size.width, model.size_limit.width);
}

TEST_F(output_table, growing_at_the_end_scrolls_back_and_a_smaller_matrix_starts_again) {
    scroll(scroll_action::to_end);
    const int first = model.first.row;
    // This adds the height of three rows. There is nothing below the end to fill them, so the view
    // moves back by three.
    spdsht_model_resize(model, 0, 3 * model.size.height / model.visible.row);
    EXPECT_EQ(model.first.row, first - 3);
    show(12, 1);
    EXPECT_EQ(model.first.row, 0);
}

TEST_F(output_table, a_dragged_selection_is_in_matrix_indices) {
    scroll(scroll_action::line_forward);
    const draw_rect corner = spdsht_cell_rect(model, {0, 1});
    // The drag goes up and to the left, from visible cell 2, 2 to 0, 1. With the view one row
    // down, that is rows 1 to 3 and columns 1 to 2 of the matrix, so the first element is 101 and
    // the last 203.
    const spdsht_selection selection = spdsht_mouse_drag(model, press({2, 2}), corner.left, corner.top);
    const value_entry block = *spdsht_extract_block(matrix, selection);
    EXPECT_EQ(block.array.rows, 3);
    EXPECT_EQ(block.array.cols, 2);
    EXPECT_EQ(block.array.at(0, 0).re, 101);
    EXPECT_EQ(block.array.at(2, 1).re, 203);

    scroll(scroll_action::to_end);
    // The selection outlives its view: scrolled out it has no rectangle, and in a matrix too small
    // for it there is no block.
    EXPECT_FALSE(spdsht_selection_rect(model, selection));
    show(12, 1);
    EXPECT_FALSE(spdsht_extract_block(matrix, selection));
}

// In its units a number may be too large for the checked range, or too small: the line of the equation then shows
// "overflow", or 0, and so does every cell, wherever the table is scrolled. Without units (1) nothing is divided.
TEST_F(output_table, marks_a_number_too_large_for_its_units_and_shows_a_tiny_one_as_0) {
    const struct {
        complex_number element;
        double scale;
        const char* shown;
    } cases[] = {
        {{1e303, 0}, 1e-6, "overflow"}, {{-1e303, 0}, 1e-6, "overflow"}, {{3, 1e303}, 1e-6, "overflow"},
        {{1e-320, 0}, 1e6, "0"},        {{3e-6, 0}, 1e-6, "3"},          {{1e303, 0}, 1, "1\03310[303]"},
    };
    constexpr int rows = 17;
    // At half the height 17 rows no longer fit, so both the first and the last cell can be tested
    // by scrolling.
    spdsht_model_resize(model, 0, -model.size.height / 2);
    for (const auto& [element, scale, shown] : cases) {
        std::vector<double> real(rows, element.re);
        std::vector<double> imaginary(rows, element.im);
        matrix.type = value_type::complex | value_type::array;
        matrix.array = {real.data(), imaginary.data(), rows, 1, rows, 0};
        // Elements are divided by the scale: 3e-6 by 1e-6 gives 3, while 1e303 by 1e-6 would be
        // 1e309, more than a double holds.
        source.scale = scale;
        // The case before ended at the bottom, so the view is put back to the top.
        model.first = {};
        spdsht_model_layout(model, source);
        ASSERT_TRUE(model.vertical_scroll_needed()) << shown;
        EXPECT_EQ(model.cells[0][0].text, shown);
        scroll(scroll_action::to_end);
        EXPECT_EQ(model.cells[model.visible.row - 1][0].text, shown);
    }
}

TEST_F(output_table, headers_select_whole_rows_and_columns_and_the_corner_everything) {
    const draw_rect cell = spdsht_cell_rect(model, {1, 1});
    // Gives the size of the block that a press at this point selects; a coordinate of 1 falls in a
    // header.
    const auto size_selected = [&](int x, int y) {
        const value_entry block = *spdsht_extract_block(matrix, spdsht_mouse_press(model, x, y));
        return table_cell{block.array.rows, block.array.cols};
    };
    EXPECT_EQ(size_selected(1, cell.top), (table_cell{1, 20}));
    EXPECT_EQ(size_selected(cell.left, 1), (table_cell{100, 1}));
    EXPECT_EQ(size_selected(1, 1), (table_cell{100, 20}));
    // The rectangle of a whole row starts at 0 and so takes in its header.
    EXPECT_EQ(spdsht_selection_rect(model, spdsht_mouse_press(model, 1, cell.top))->left, 0);
}

} // namespace
} // namespace solvane::test
