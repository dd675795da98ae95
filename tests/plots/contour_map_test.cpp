// Contour levels, lines and bands.
#include "plots/geometry/contour_map.h"

#include <gmock/gmock.h>

#include <random>

namespace solvane {
namespace {

using testing::ElementsAre;

// Checks contour levels, traced lines and filled bands, first on small matrices that can be worked
// out by hand, then on random ones. A contour_map traces one level into open and closed lines, and
// contour_band_outlines turns these into areas. The function here judges those areas
// independently, counting by the even-odd rule, so an outline within another cuts a hole.
bool covered(const std::vector<plot_path>& outlines, plot_point point) {
    bool inside = false;
    for (const plot_path& outline : outlines) {
        for (std::size_t i = 0; i < outline.size(); ++i) {
            const plot_point a = outline[i];
            const plot_point b = outline[(i + 1) % outline.size()];
            // An end exactly at the point's height counts as below it, so a ray through a corner
            // is not counted twice. Level edges fail the first test, which also keeps the division
            // from meeting a zero.
            if ((a.y > point.y) != (b.y > point.y) && point.x < a.x + (point.y - a.y) / (b.y - a.y) * (b.x - a.x))
                inside = !inside;
        }
    }
    return inside;
}

TEST(contour_levels, are_even_or_round) {
    EXPECT_THAT(contour_user_levels(0, 10, 3), ElementsAre(0, 2.5, 5, 7.5, 10));
    // The step is 0.3 / 3, and the second level must be exactly 0, not the tiny remainder that
    // adding doubles can leave.
    EXPECT_EQ(contour_user_levels(-0.1, 0.2, 2)[1], 0);

    const std::vector<double> levels = contour_auto_levels(0.13, 0.87, 14);
    // A step of 0.05 from 0.1 to 0.9 gives 17 levels, so the 14 asked for is only a guide.
    ASSERT_EQ(levels.size(), 17U);
    EXPECT_DOUBLE_EQ(levels.front(), 0.1);
    EXPECT_DOUBLE_EQ(levels.back(), 0.9);

    const double constant[] = {3, 3, 3, 3};
    EXPECT_TRUE(contour_map({constant, 2, 2}, true, 14).levels().empty());
}

TEST(contour_lines, cut_off_a_corner_by_way_of_its_diagonal) {
    const double elements[] = {0, 1, 0, 0}; // high at the last row of the first column: bottom right
    const contour_lines lines = contour_map({elements, 2, 2}, false, 1).trace(0.5);
    ASSERT_EQ(lines.open.size(), 1U);
    ASSERT_EQ(lines.open[0].size(), 3U);
    // The middle point fits a cell centre that holds the mean of the corners, 0.25: from 1 down to
    // 0.25, the level 0.5 lies two thirds of the way, at (2/3, 1/3).
    const plot_point expected[] = {{0.5, 0}, {2.0 / 3, 1.0 / 3}, {1, 0.5}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(lines.open[0][i].x, expected[i].x, 1e-6);
        EXPECT_NEAR(lines.open[0][i].y, expected[i].y, 1e-6);
    }
}

TEST(contour_lines, close_round_a_peak_and_pass_a_saddle_twice) {
    const double peak[] = {0, 0, 0, 0, 1e307, 0, 0, 0, -1e307};
    const contour_lines ring = contour_map({peak, 3, 3}, true, 14).trace(5e306);
    EXPECT_TRUE(ring.open.empty());
    ASSERT_EQ(ring.closed.size(), 1U);
    EXPECT_EQ(ring.closed[0].front(), ring.closed[0].back());

    const double saddle[] = {1, 0, 0, 1};
    // The mean of the corners, 0.5, is above 0.4, so the high corners are joined and each low
    // corner is cut off by a line of its own.
    EXPECT_EQ(contour_map({saddle, 2, 2}, true, 14).trace(0.4).open.size(), 2U);
}

// Small whole numbers give many saddles, plateaus, and elements that lie exactly on the level.
TEST(contour_bands, cover_exactly_the_elements_above_the_level) {
    constexpr int rows = 7;
    constexpr int cols = 5;
    std::mt19937 random(1);
    for (int round = 0; round < 200; ++round) {
        std::vector<double> elements(rows * cols);
        for (double& element : elements)
            element = static_cast<double>(random() % 4);
        const plot_matrix matrix{elements, rows, cols};
        // No element can equal 1.5, while 2 puts many elements exactly on the level.
        const double level = round % 2 == 0 ? 1.5 : 2;
        const std::vector<plot_path> outlines = contour_band_outlines(contour_map(matrix, true, 14).trace(level));
        for (int row = 0; row < rows; ++row) {
            for (int col = 0; col < cols; ++col) {
                // The point is moved slightly off its element, by different amounts in x and y,
                // and kept inside the unit square, so that it does not fall on an outline or on
                // the border.
                const plot_point near{std::clamp(row / (rows - 1.0) + 1e-4, 1e-3, 0.999),
                                      std::clamp(col / (cols - 1.0) + 2e-4, 2e-3, 0.998)};
                if (matrix.at(row, col) != level) {
                    ASSERT_EQ(covered(outlines, near), matrix.at(row, col) > level) << round;
                }
            }
        }
    }
}

} // namespace
} // namespace solvane
