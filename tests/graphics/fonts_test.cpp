// Faces, sizes and font tags.
#include "graphics/fonts/font_styles.h"

#include "graphics/draw/draw_text.h"
#include "graphics/fonts/installed_fonts.h"
#include "graphics/fonts/style_fonts.h"
#include "platform/profile.h"
#include "support/fixtures.h"

namespace solvane::test {
namespace {

// Exercises the font styles kept per tag. A test sets a style, then reads it back as the request,
// as the resulting font, or as the text a worksheet saves. Styles, the reduced-size switch and the
// profile are state shared between calls, so the order of calls within a test matters.
class fonts : public scratchpad {};

TEST_F(fonts, a_size_that_is_not_offered_is_drawn_as_the_next_smaller_one) {
    struct size_case {
        int points, full, reduced;
    };
    // At 96 units to the inch, 10 points make 13. 11 would make 14 but falls back to 13, 6 is
    // raised to the smallest height, 10, and the huge value, which would overflow an int if
    // multiplied by 96, stops at 96.
    for (const size_case& size :
         {size_case{10, 13, 10}, {11, 13, 10}, {6, 10, 10}, {24, 32, 26}, {2000000000, 96, 64}}) {
        set_font_style(font_tag::variables, keep_face, size.points, keep_attribute, keep_attribute, keep_attribute);
        // The request is kept as asked, even when another size is drawn.
        EXPECT_EQ(query_font_style(font_tag::variables).points, size.points);
        EXPECT_EQ(get_style_font(font_tag::variables).height, size.full);
        use_subscript_size_fonts();
        EXPECT_EQ(get_style_font(font_tag::variables).height, size.reduced);
        EXPECT_EQ(get_style_font(font_tag::header).height, 13);
        // The switch outlasts the call: left on, the next row would read 10 where it expects 13.
        use_full_size_fonts();
    }
}

TEST_F(fonts, a_change_keeps_what_it_does_not_name_and_reaches_the_metrics) {
    const int height = font_height();
    // The caret stands for a blank in the face name.
    set_font_style(font_tag::variables, "Courier^New", 20, 1, 0, 0);
    set_font_style(font_tag::variables, keep_face, keep_points, keep_attribute, 1, keep_attribute);
    // 20 points are 26.67 units, cut to 26; bold survives the second call, which names only
    // italic.
    EXPECT_EQ(get_style_font(font_tag::variables),
              (platform::font{.face = "Courier New", .height = 26, .weight = platform::bold_weight, .italic = true}));
    EXPECT_GT(font_height(), height);
    EXPECT_EQ(get_style_font(font_tag::rotated).face, "Courier New");
}

TEST_F(fonts, a_missing_face_is_replaced_by_its_stand_in_or_else_kept) {
    EXPECT_EQ(substitute_face_name("Helv"), "MS Sans Serif");
    EXPECT_EQ(substitute_face_name("No Such Face"), "No Such Face");
    EXPECT_EQ(intern_face_name("Helvetica"), intern_face_name("Arial"));
    EXPECT_EQ(face_name_by_index(-1), nullptr);
}

TEST_F(fonts, greek_letters_take_the_face_of_the_settings_when_it_is_installed) {
    for (const auto& [setting, face] : {std::pair{"Arial", "Arial"}, {"No Such Face", "Symbol"}}) {
        // Must precede the calls below, which take the face from the profile.
        platform::system_profile().write("solvane", "greek_on_screen", setting);
        load_installed_fonts();
        set_greek_symbol_font(font_tag::variables, true);
        EXPECT_EQ(get_style_font(font_tag::symbols).face, face);
    }
}

TEST_F(fonts, old_greek_variables_get_a_tag_of_their_own_only_when_they_look_different) {
    EXPECT_EQ(make_greek_compatibility_tag(), font_tag::variables);
    // Until the size differs here, both styles look alike and share one tag.
    set_font_style(font_tag::greek_variables, keep_face, 14, 0, 0, 0);
    EXPECT_EQ(make_greek_compatibility_tag(), font_tag::user_7);
    EXPECT_THAT(saved_text(), testing::HasSubstr("fontID=10 name=Greek^Compatibility\n"));
    EXPECT_THAT(saved_text(), testing::HasSubstr("fontID=10 family=Times^New^Roman points=14 "));
}

TEST_F(fonts, a_worksheet_stores_its_own_styles_but_not_the_greek_one) {
    const std::string defaults =
        ".CMD DEFINE_FONTSTYLE fontID=1 family=Times^New^Roman points=10 bold=0 italic=0 underline=0\n";
    set_font_style(font_tag::constants, "Arial", 12, 1, 0, 0);
    open_worksheet(".SLVN 303020000 0 0 0 0\r\n");
    EXPECT_THAT(saved_text(), testing::HasSubstr(defaults));
    // The trailing blank keeps a longer number, such as 30, from matching.
    EXPECT_THAT(saved_text(), testing::Not(testing::HasSubstr("fontID=3 ")));
}

TEST_F(fonts, printing_asks_first_when_the_printer_lacks_a_font) {
    EXPECT_FALSE(warn_missing_printer_fonts(font_device::printer));
    set_font_style(font_tag::text, "No Such Face", keep_points, 0, 0, 0);
    // Queued beforehand, because the box opens inside the next call; answering no makes it return
    // true.
    answer_box(platform::answer::no);
    EXPECT_TRUE(warn_missing_printer_fonts(font_device::printer));
    EXPECT_THAT(take_boxes(), testing::ElementsAre(testing::AllOf(
                                  testing::StartsWith("The default text font, [No Such Face], is not available"),
                                  testing::Not(testing::HasSubstr("Variables")), testing::EndsWith("Print?"))));
}

} // namespace
} // namespace solvane::test
