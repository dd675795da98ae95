// Targets, colours and the marks that must vanish without a trace.
#include "graphics/draw/draw_marks.h"

#include "core/documents/document.h"
#include "core/documents/draw_origin.h"
#include "core/regions/active_region.h"
#include "core/tree/eqn_region.h"
#include "core/tree/expr_node.h"
#include "equation/edit/editor_state.h"
#include "equation/layout/layout.h"
#include "graphics/draw/draw_text.h"
#include "graphics/fonts/style_fonts.h"
#include "platform/profile.h"
#include "shell/services.h"
#include "support/fixtures.h"
#include "support/recording_surface.h"

#include <set>

namespace solvane::test {
namespace {

using ::testing::ElementsAre;

class drawing : public scratchpad {
protected:
    ~drawing() override { draw_state = {}; }
};

TEST_F(drawing, a_recording_beats_printing_which_beats_an_off_screen_bitmap) {
    recording_surface bitmap, printer, preview, metafile;
    draw_state.offscreen_dc = &bitmap;
    draw_state.printer_dc = &printer;
    draw_state.preview_dc = &preview;
    draw_state.recording_dc = &metafile;
    EXPECT_EQ(&select_draw_target(), &document_surface());
    for (const auto& [flag, target] : {std::pair{&draw_state.offscreen, &bitmap},
                                       {&draw_state.printing, &printer},
                                       {&draw_state.previewing, &preview},
                                       {&draw_state.recording, &metafile}}) {
        *flag = true;
        EXPECT_EQ(&select_draw_target(), target);
    }
}

TEST_F(drawing, inverted_marks_and_the_crosshair_leave_no_trace) {
    type("x^2 +1\n");
    draw_crosshair(false);
    const platform::image before = document_image();
    for (const auto mark : {xor_rectangle, xor_ellipse, xor_line}) {
        mark(3, 4, 60, 45);
        EXPECT_NE(document_image(), before);
        mark(3, 4, 60, 45);
        EXPECT_EQ(document_image(), before);
    }
    for (int x = 0; x < 40; x += 4) {
        set_text_position(14, x);
        draw_crosshair(true);
    }
    EXPECT_NE(document_image(), before);
    draw_crosshair(false);
    EXPECT_EQ(document_image(), before);
}

TEST_F(drawing, the_caret_after_a_name_keeps_clear_of_its_last_glyph_inside_the_region_and_inverts_away) {
    for (const char* keys : {"(a+b)*c", "\n3/4"}) {
        type(keys);
        const eqn_region& equation = *eqn_editor.edited_equation;
        make_boxes_absolute(eqn_editor.edited_equation);
        const box name = region_box_to_window(equation.region, eqn_editor.cursorBoxNode->layout_box);
        const box region = region_box_to_window(equation.region, equation.box);
        const platform::image shown = document_image();
        set_origin_for_box(equation.region->bounds);
        toggle_insertion_bars();
        const platform::image hidden = document_image();
        toggle_insertion_bars();
        EXPECT_EQ(document_image(), shown) << keys;

        std::set<int> bar_columns;
        for (int y = 0; y < shown.height; ++y) {
            for (int x = 0; x < shown.width; ++x) {
                if (shown.at(x, y) != hidden.at(x, y)) {
                    bar_columns.insert(x);
                    EXPECT_TRUE(point_in_box(y, x, region)) << keys << " at " << x << ", " << y;
                }
            }
        }
        EXPECT_THAT(bar_columns, ElementsAre(name.right + 1, name.right + 2)) << keys;
    }
}

TEST_F(drawing, the_marked_document_and_a_monochrome_printer_change_the_colour) {
    const auto color_for = [](color_index wanted) {
        set_draw_color(wanted);
        return draw_state.current_color;
    };
    set_marked_document(current_document());
    EXPECT_EQ(color_for(color_index::text), color_index::annotation);
    EXPECT_EQ(color_for(color_index::blue), color_index::blue);
    draw_state.printing = true;
    draw_state.color_printer = false;
    EXPECT_EQ(color_for(color_index::blue), color_index::black);
    EXPECT_EQ(color_for(color_index::white), color_index::white);
}

TEST_F(drawing, a_background_chosen_while_regions_are_shown_is_the_normal_one_and_is_saved) {
    const color_value cream = make_color_value(255, 250, 230);
    const color_value annotation = get_color(color_index::annotation);
    show_highlight_background();
    set_user_color(user_color_slot::background, cream, false);
    set_user_color(7, cream, false);
    EXPECT_EQ(background_color(), highlight_color());
    EXPECT_EQ(get_color(color_index::annotation), annotation);
    show_normal_background();
    EXPECT_TRUE(load_colors());
    EXPECT_EQ(background_color(), cream);
}

TEST_F(drawing, colours_after_a_missing_one_take_defaults_that_show_on_the_background) {
    const platform::profile settings(get_ini_path());
    settings.write("System-Colors", "Color-0", "255");
    settings.remove("System-Colors", "Color-1");
    settings.write("System-Colors", "Color-2", "12345");
    EXPECT_TRUE(load_colors());
    EXPECT_NE(equation_color(), 12345U);
    EXPECT_EQ(settings.text("System-Colors", "Color-3"), "65280");
}

// On the recording surface a font of height h has lines h + h / 4 high.
TEST_F(drawing, a_text_is_as_high_as_a_line_of_its_font_and_an_empty_one_is_1_high_and_1_wide) {
    recording_surface bitmap;
    draw_state.offscreen = true;
    draw_state.offscreen_dc = &bitmap;
    for (const font_tag tag : {font_tag::variables, font_tag::rotated}) {
        const font_scope font(tag);
        const int em = get_style_font(tag).height;
        EXPECT_EQ(text_height("Mg"), em + em / 4);
        EXPECT_EQ(text_height(""), 1);
        EXPECT_EQ(text_width(""), 1);
    }
}

} // namespace
} // namespace solvane::test
