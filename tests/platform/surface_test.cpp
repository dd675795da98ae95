// What the drawing primitives promise about pixels, on an ordinary and on a dense screen.
#include "platform/surface.h"

#include <gmock/gmock.h>

#include <array>
#include <climits>

namespace solvane::platform {
namespace {

// One character for each pixel: '#' black, '.' white, '?' anything else.
std::string picture_of(const surface& canvas, const rect& area) {
    // The result is indexed from 0 whatever the corner of the area. The tests expect the same
    // picture at both densities, so a capture has one pixel for each unit of the surface, not for
    // each dot. A space ends every row, the last included.
    const image pixels = canvas.capture(area);
    std::string rows;
    for (int y = 0; y < pixels.height; ++y) {
        for (int x = 0; x < pixels.width; ++x)
            rows += pixels.at(x, y) == black ? '#' : pixels.at(x, y) == white ? '.' : '?';
        rows += ' ';
    }
    return rows;
}

// Each test gets a fresh canvas of 120 by 60 units, with the density as its parameter.
class drawing : public ::testing::TestWithParam<int> {
protected:
    static constexpr rect whole{0, 0, 120, 60};
    std::unique_ptr<surface> canvas = make_offscreen_surface(whole.size(), GetParam());
};

INSTANTIATE_TEST_SUITE_P(density, drawing, ::testing::Values(1, 2));

// The line from 0 to 3 blackens x = 0, 1 and 2. Drawn backwards from 3 to 0 it blackens 3, 2 and
// 1, so the pixel left out depends on the direction. The upward line likewise leaves out y = 0.
TEST_P(drawing, lines_leave_out_their_last_pixel) {
    canvas->line({0, 0}, {3, 0});
    canvas->line({3, 2}, {0, 2});
    canvas->line({5, 2}, {5, 0});
    EXPECT_EQ(picture_of(*canvas, {0, 0, 6, 3}), "###... .....# .###.# ");
}

TEST_P(drawing, rectangles_leave_out_their_right_and_bottom) {
    canvas->rectangle({0, 0, 4, 3});
    canvas->fill_rect({5, 1, 7, 2}, {black});
    EXPECT_EQ(picture_of(*canvas, {0, 0, 8, 4}), "####.... #..#.##. ####.... ........ ");
}

// The mapping takes (10, 10) to pixel (0, 0) and doubles distances, so the outer clip covers x 0
// to 3 and y 0 to 1. The inner clip starts at pixel x = 2 and can only narrow that, leaving x 2
// and 3. When the inner state is restored, the second inversion covers all four columns: it
// blackens 0 and 1 and turns 2 and 3 white again. picture_of takes its area in unmapped pixels.
TEST_P(drawing, clips_nest_and_follow_the_mapping) {
    canvas->state.mapping = {.window_origin = {10, 10}, .viewport_extent = {2, 2}};
    const saved_state outer(*canvas);
    canvas->clip({10, 10, 12, 11});
    {
        const saved_state inner(*canvas);
        canvas->clip({11, 0, 50, 50});
        canvas->invert_rect({0, 0, 50, 50});
        EXPECT_EQ(picture_of(*canvas, {0, 0, 5, 3}), "..##. ..##. ..... ");
    }
    canvas->invert_rect({0, 0, 50, 50});
    EXPECT_EQ(picture_of(*canvas, {0, 0, 5, 3}), "##... ##... ..... ");
}

TEST_P(drawing, inverting_twice_restores) {
    canvas->text({2, 20}, "Smoothed text");
    canvas->ellipse({20, 10, 90, 50});
    const image before = canvas->capture(whole);
    for (const raster_mode mode : {raster_mode::invert, raster_mode::not_xor, raster_mode::exclusive_or}) {
        canvas->state = {
            .pen = {{255, 0, 0}, 1, pen_style::dot}, .brush = {{0, 255, 0}, brush_style::diagonal_cross}, .mode = mode};
        // The first pass must change the picture and the second must bring it back exactly, so the
        // next mode starts from the same pixels. The shapes overlap, so a pixel may be inverted
        // several times in one pass.
        for (int pass = 0; pass < 2; ++pass) {
            canvas->rectangle({3, 3, 70, 40});
            canvas->ellipse({10, 5, 100, 55});
            canvas->polyline(std::array<point, 3>{{{0, 0}, {50, 33}, {110, 2}}});
            EXPECT_EQ(canvas->capture(whole) == before, pass == 1);
        }
    }
}

TEST_P(drawing, a_blit_puts_back_what_it_saved) {
    canvas->text({2, 20}, "Smoothed text");
    const image before = canvas->capture(whole);
    const rect area{5, 8, 40, 25};
    // Made with the canvas's own density, so the copy there and back needs no scaling.
    const auto saved = make_offscreen_surface(area.size(), GetParam());
    saved->blit(rect_at({}, area.size()), *canvas, area);
    canvas->fill_rect(area, {black});
    canvas->blit(area, *saved, rect_at({}, area.size()));
    EXPECT_EQ(canvas->capture(whole), before);
}

// The distance between the ends is 4294967295, which does not fit in an int, so a length computed
// in int would overflow.
TEST_P(drawing, far_coordinates_are_drawn_where_they_cross_the_surface) {
    canvas->line({INT_MIN, 1}, {INT_MAX, 1});
    canvas->state.pen.style = pen_style::dot;
    canvas->line({INT_MAX, 30}, {INT_MIN, 30});
    EXPECT_EQ(picture_of(*canvas, {0, 0, 3, 3}), "... ### ... ");
    EXPECT_EQ(picture_of(*canvas, {0, 30, 6, 31}), "##..## ");
}

TEST_P(drawing, text_stays_within_its_measure) {
    for (const char* face : {"Arial", "Times New Roman", "Symbol", "No Such Face"}) {
        canvas->fill_rect(whole, {white});
        canvas->state.font = {.face = face, .height = 16};
        const std::string text = "ab \xA5 pq";
        int sum = 0;
        // Characters are measured one by one, and the total must equal the width of the whole
        // string, so spacing may not depend on neighbours.
        for (const char& character : text)
            sum += canvas->text_width({&character, 1});
        EXPECT_EQ(canvas->text_width(text), sum);

        canvas->text({10, 30}, text);
        EXPECT_NE(canvas->capture(whole), image(whole.size())) << face;
        // Whitens the measured box with one pixel to spare on either side: the text starts at x =
        // 10 and the box runs from 9 to 11 + sum. The baseline is y = 30, with the ascent above
        // and the descent below. Ink left outside the box would fail the next comparison, and the
        // check before it makes sure there was ink at all.
        canvas->fill_rect({9, 30 - canvas->metrics().ascent, 11 + sum, 30 + canvas->metrics().descent}, {white});
        EXPECT_EQ(canvas->capture(whole), image(whole.size())) << face;
    }
}

// Windows faces that a Linux desktop lacks. A face without a stand-in of its own is drawn by the sans one.
TEST(stand_ins, a_missing_face_measures_as_its_stand_in) {
    for (const auto& [missing, stand_in] : {std::pair{"Tms Rmn", "Liberation Serif"},
                                            {"MS Sans Serif", "Liberation Sans"},
                                            {"Fixedsys", "Liberation Mono"},
                                            {"No Such Face", "Liberation Sans"}}) {
        for (const bool bold : {false, true}) {
            const font wanted{.face = missing, .height = 16, .weight = bold ? bold_weight : normal_weight};
            // Only the face differs between the two fonts, so a difference in width or ascent
            // comes from the choice of face.
            font drawn = wanted;
            drawn.face = stand_in;
            EXPECT_EQ(measure_text(wanted, "Wavy pq, 0.1"), measure_text(drawn, "Wavy pq, 0.1")) << missing;
            EXPECT_EQ(measure_font(wanted).ascent, measure_font(drawn).ascent) << missing;
        }
    }
}

// Turned italic glyphs stretched far one way are slivers that the glyph rasteriser cannot turn.
TEST_P(drawing, text_under_a_far_stretched_mapping_is_still_drawn) {
    for (const int rotation : {45, 90, 270}) {
        canvas->fill_rect(whole, {white});
        canvas->state.font = {
            .face = "Arial", .height = 12, .weight = bold_weight, .italic = true, .rotation = rotation};
        // Stretches x by 96 and shrinks y to 64/228, about 0.28. The text's origin (0, 100) lands
        // near pixel (60, 28), the middle of the canvas.
        canvas->state.mapping = {.window_extent = {1, 228}, .viewport_origin = {60, 0}, .viewport_extent = {96, 64}};
        canvas->text({0, 100}, "ab");
        // The mapping has to go before the next round clears the canvas. Under it, whole would
        // start at x = 60 and reach down only to about y = 17, and ink left from one rotation
        // could pass for that of the next.
        canvas->state.mapping = {};
        EXPECT_NE(canvas->capture(whole), image(whole.size())) << rotation;
    }
}

} // namespace
} // namespace solvane::platform
