// The projection, order and shading of surfaces.
#include "plots/geometry/surface_mesh.h"

#include "plots/plot3d_format.h"

#include <gtest/gtest.h>

#include <cmath>

namespace solvane {
namespace {

// Corners are compared with this box unrounded, so a corner that strays even slightly over an edge
// fails.
constexpr plot_box area{0, 0, 240, 200};

// An empty mesh passes, so a test that needs cells must count them itself. A NaN shade fails both
// comparisons and is caught.
bool lies_within_area(const surface_mesh& mesh) {
    return std::ranges::all_of(mesh.cells, [](const surface_cell& cell) {
        return cell.shade >= 0 && cell.shade <= 1 &&
               std::ranges::all_of(cell.corners, [](plot_point corner) { return area.contains(corner); });
    });
}

TEST(view3d, knows_from_which_octant_it_looks) {
    // A rotation of 190 falls in the third quarter turn, and -60 counts as 300, in the fourth. A
    // tilt past 90 goes over the top and looks from the opposite side (1 becomes 3); past 180 it
    // looks from below (3 becomes 7).
    const struct {
        int rotation, tilt, octant;
    } cases[] = {{0, 45, 1}, {190, 45, 3}, {0, 90, 1}, {0, 100, 3}, {0, 180, 3}, {0, 181, 7}, {-60, 45, 4}};
    for (const auto& [rotation, tilt, octant] : cases)
        EXPECT_EQ(view3d(rotation, tilt).octant(), octant) << rotation << ' ' << tilt;
}

TEST(view3d, shows_no_height_from_straight_above) {
    EXPECT_EQ(view3d(30, 90).project({1, 2, 5}), view3d(30, 90).project({1, 2, -7}));
    // Plot y grows downward, so the higher point has the smaller y.
    EXPECT_LT(view3d(30, 35).project({1, 2, 5}).y, view3d(30, 35).project({1, 2, -7}).y);
}

TEST(surface, has_a_cell_between_elements_or_a_tile_for_each) {
    // Read as 2 by 2, the four elements are the corners of one cell, or the middles of four tiles.
    const double elements[] = {0, 1, 2, 4};
    EXPECT_EQ(project_surface({elements, 2, 2}, {}, area).cells.size(), 1U);
    EXPECT_EQ(project_surface({elements, 2, 2}, {.patch = true}, area).cells.size(), 4U);
}

TEST(surface, is_painted_from_the_back_and_shaded_by_height_even_when_flattened) {
    // Three rows by two columns, stored column by column, give two cells. The first has corners 0,
    // 0, 1, 1 with mean 0.5, which is 0.25 of the range 0 to 2; the second has mean 1.5, hence
    // 0.75.
    const double ramp[] = {0, 1, 2, 0, 1, 2}; // rises toward the viewer
    const surface_mesh mesh = project_surface({ramp, 3, 2}, {.rotation = 0, .vertical_scale = 0}, area);
    ASSERT_EQ(mesh.cells.size(), 2U);
    EXPECT_DOUBLE_EQ(mesh.cells[0].shade, 0.25);
    EXPECT_DOUBLE_EQ(mesh.cells[1].shade, 0.75);
    EXPECT_LT(mesh.cells[0].corners[0].y, mesh.cells[1].corners[0].y);
}

TEST(surface, fits_the_area_whatever_the_data_and_the_view) {
    // The first two have no range to divide by, the range of the third overflows a double, and the
    // reciprocal of the last one's range would be infinite.
    const std::vector<double> matrices[] = {{0, 0, 0, 0, 0, 0},
                                            {-10, -10, -10, -10, -10, -10},
                                            {-1e307, 1e307, 1.7e308, 0, 1, -1.7e308},
                                            {0, 1e-320, 0, 0, 0, 0}};
    for (const std::vector<double>& elements : matrices) {
        for (int angle = 0; angle <= 360; angle += 45) {
            const surface_mesh mesh = project_surface({elements, 3, 2}, {.rotation = angle, .tilt = 360 - angle}, area);
            EXPECT_TRUE(lies_within_area(mesh)) << elements[0] << ' ' << angle;
            EXPECT_NE(mesh.heights->minimum, mesh.heights->maximum);
        }
    }
}

TEST(parametric_surface, is_lit_by_its_normal_and_vanishes_only_at_a_point) {
    // X, Y and Z of a unit square, one column after the other.
    const double square[] = {0, 1, 0, 0, 0, 0, 0, 1, 1, 1, 0, 0};
    // The same square with rows and columns exchanged, which reverses its normal.
    const double flipped[] = {0, 0, 0, 1, 0, 0, 1, 1, 0, 1, 0, 0};
    const surface_mesh mesh = project_parametric_surface({square, 6, 2}, {.show_axes = false}, area);
    const surface_mesh other_side = project_parametric_surface({flipped, 6, 2}, {}, area);
    ASSERT_EQ(mesh.cells.size(), 1U);
    EXPECT_TRUE(lies_within_area(mesh));
    EXPECT_NEAR(other_side.cells[0].shade, std::sqrt(3) / 2, 1e-9);
    EXPECT_EQ(mesh.cells[0].shade, 0);

    // All four corners coincide, so the cell has no normal to light it by and is dropped.
    const std::vector<double> point(12, 0.1);
    EXPECT_TRUE(project_parametric_surface({point, 6, 2}, {}, area).cells.empty());
}

TEST(parametric_surface, keeps_the_box_of_its_axes_inside_the_area) {
    // The six corners of an octahedron, each on a face of the box, as a sphere's points would be.
    const double octahedron[] = {1, -1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, -1, 0, 0, 0, 1, -1};
    for (int rotation = 0; rotation < 360; rotation += 30) {
        for (const int tilt : {0, 35, 60, 90, 135}) {
            const surface_mesh mesh = project_parametric_surface(
                {octahedron, 9, 2}, {.rotation = rotation, .tilt = tilt, .show_axes = true}, area);
            // The points touch the faces in their middles, at distance 1 from the centre, while a
            // corner of the box lies at the square root of 3. Fitting the points alone would let
            // the axes stick out.
            for (const plot_point end : {mesh.origin, mesh.x_end, mesh.y_end, mesh.z_end})
                EXPECT_TRUE(area.contains(end)) << rotation << ' ' << tilt;
        }
    }
}

} // namespace
} // namespace solvane
