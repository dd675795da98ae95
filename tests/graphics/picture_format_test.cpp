// The format texts of pictures, and sketches.
#include "core/documents/draw_origin.h"
#include "graphics/draw/draw_state.h"
#include "graphics/pictures/picture_region.h"
#include "support/recording_surface.h"

#include <gmock/gmock.h>

#include <cmath>

namespace solvane {
namespace {

using platform::extent;
using platform::point;
using ::testing::ElementsAre;

TEST(picture_format, a_sketch_is_sized_in_whole_grid_units) {
    std::string text = default_picture_format();
    EXPECT_TRUE(picture_has_border(text) && picture_autosize_flag(text));
    set_picture_record_size(text, {60, 100});
    // Height comes first, in units of 8 rounded down: 100 gives 12 and 60 gives 7, which read back
    // as 96 and 56. The closing 3 holds both flags.
    EXPECT_EQ(text, "   12     7 1.000000 1.000000 0.500000 0.500000 3");
    EXPECT_EQ(picture_record_size(text), (extent{56, 96}));
}

TEST(picture_format, a_dialog_text_counts_only_when_it_is_whole) {
    EXPECT_EQ(picture_format_from_dialog_text("mag=2,-1 center=0.25,1 size=13,8 box=N"),
              "   13     8 2.000000 -1.000000 0.250000 1.000000 0");
    EXPECT_FALSE(picture_format_from_dialog_text("mag=2,-1 center=0.25,1 size=13,8 box="));
    // With six decimals, as above, 1e300 takes 301 digits before the point, so the text can grow
    // far beyond its usual length.
    EXPECT_EQ(parse_picture_format(*picture_format_from_dialog_text("mag=1e300,1 center=0,0 size=1,1 box=y"))
                  .vertical_magnification,
              1e300);
    // Here sizes go up to the grid: 100 becomes 104 and 60 becomes 64.
    EXPECT_EQ(bitmap_format_from_dialog_text(bitmap_format_to_dialog_text({100, 60, 0, 1})), "  104    64 0 1");
}

TEST(picture_format, a_short_bitmap_format_is_padded) {
    for (auto [text, padded] : {std::pair<std::string, std::string>{"30 40", "30 40 0 0"}, {"", " 0 0 0 0 0"}}) {
        pad_bitmap_region_format(text);
        EXPECT_EQ(text, padded);
    }
}

TEST(picture_format, a_metafile_snaps_to_its_natural_size) {
    std::string text = new_metafile_format({77, 123}, map_mode::anisotropic);
    EXPECT_EQ(text, "   15     9 0 0 8 123 77");
    EXPECT_EQ(metafile_format_size(text), (extent{77, 123}));
    set_metafile_format_size(text, {90, 128});
    // The height of 128 is 5 from the natural 123 and snaps to it. The width of 90 falls to 88,
    // which is 11 from 77, and stays.
    EXPECT_EQ(metafile_format_size(text), (extent{88, 123}));
}

std::vector<std::vector<point>> strokes_of(const std::vector<double>& data,
                                           std::string_view format = "10 10 1 1 0.5 0.5 0") {
    test::recording_surface target;
    draw_state.offscreen = true;
    draw_state.offscreen_dc = &target;
    set_draw_origin({});
    draw_sketch(data, format);
    // The global state points at the local surface, so it is reset before that surface goes away.
    draw_state = {};
    std::vector<std::vector<point>> strokes;
    for (const test::drawn_item& item : target.items)
        strokes.push_back(item.points);
    return strokes;
}

TEST(sketch, strokes_fill_the_box_and_are_parted_by_lifting_the_pen) {
    // The box is 10 units of 8, so 80 each way. Data y grows upwards and window y downwards, which
    // puts y 0 at 79.
    const std::vector<point> rising{{0, 79}, {80, 0}};
    const std::vector<point> falling{{0, 0}, {80, 79}};
    EXPECT_THAT(strokes_of({0, 0, 1, 1, 1e10, 1e10, 0, 1, 1, 0}), ElementsAre(rising, falling));
    // One coordinate of 1e10 or a NaN is enough to lift the pen, and the odd 7 without a partner
    // is ignored.
    EXPECT_THAT(strokes_of({1e10, 0, 0, 0, 1, 1, std::nan(""), 0, 7}), ElementsAre(rising));
    // The first magnification is the vertical one; its minus sign turns the sketch upside down.
    EXPECT_THAT(strokes_of({0, 0, 1, 1}, "10 10 -1 1 0.5 0.5 0"), ElementsAre(falling));
    EXPECT_EQ(strokes_of({0, 0, 1, 1}, "10 10 1e300 1e300 0.5 0.5 0").size(), 1U);
    // Both points share one x, so there is no width to scale to the box.
    EXPECT_TRUE(strokes_of({3, 0, 3, 1}).empty());
    EXPECT_TRUE(strokes_of({}).empty());
}

} // namespace
} // namespace solvane
