// Targets, colours, the marks that must vanish without a trace, and the weight of signs at any zoom.
#include "graphics/draw/draw_marks.h"

#include "core/commands/command_queue.h"
#include "core/documents/document.h"
#include "core/documents/draw_origin.h"
#include "core/documents/view.h"
#include "core/regions/active_region.h"
#include "core/tree/eqn_region.h"
#include "core/tree/expr_node.h"
#include "equation/edit/editor_state.h"
#include "equation/layout/layout.h"
#include "graphics/draw/draw_text.h"
#include "graphics/fonts/style_fonts.h"
#include "platform/profile.h"
#include "shell/services.h"
#include "support/equation_text.h"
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

// How dark the ink of an area is, from 0 for the white background to 1 for black.
struct ink {
    double darkest = 0;
    double mean = 0; // of the pixels that show any ink
};

double darkness(platform::color pixel) {
    constexpr double full = 3 * 255;
    return 1 - (pixel.red + pixel.green + pixel.blue) / full;
}

// Lighter than this is no ink.
constexpr double faint = 0.04;

// The pixels of `shown` that `area`, in the window's units at 100 %, covers at the document's zoom.
struct pixel_span {
    int top, bottom, left, right;
};

pixel_span pixels_of(const platform::image& shown, const box& area) {
    return {std::max(zoom_length(this_document, area.top), 0),
            std::min(zoom_length(this_document, area.bottom + 1), shown.height),
            std::max(zoom_length(this_document, area.left), 0),
            std::min(zoom_length(this_document, area.right + 1), shown.width)};
}

// `area` in the window's units at 100 %.
ink ink_in(const platform::image& shown, const box& area) {
    const auto [top, bottom, left, right] = pixels_of(shown, area);
    ink found;
    int inked = 0;
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            const double dark = darkness(shown.at(x, y));
            found.darkest = std::max(found.darkest, dark);
            if (dark > faint) {
                found.mean += dark;
                ++inked;
            }
        }
    }
    found.mean = inked > 0 ? found.mean / inked : 0;
    return found;
}

box between_operands(const expr_node& node) {
    box area = node.layout_box;
    area.left = node.left->layout_box.right + 1;
    area.right = node.right->layout_box.left - 1;
    return area;
}

// Where the two lines of a fraction meet the bar.
box between_lines(const expr_node& node) {
    box area = node.layout_box;
    area.top = node.left->layout_box.bottom;
    area.bottom = node.right->layout_box.top;
    return area;
}

// A sign of the equation's top node, beside the letters of its left operand.
struct sign_case {
    const char* keys;
    box (*sign)(const expr_node& node);
    bool only_rules; // else it has smoothed dots too
};

constexpr sign_case sign_cases[] = {
    {"a:5\n", between_operands, false},
    {"a=\n", between_operands, true},
    {"1/2\n", between_lines, true},
};

class sign_weight : public drawing, public testing::WithParamInterface<int> {
protected:
    sign_weight() {
        post_command(command_code::zoom, std::to_string(GetParam()));
        settle();
    }
};

// A pixel is too coarse for a sign's stroke at a small zoom: rounded up to whole pixels, the signs were black blocks
// among grey letters.
TEST_P(sign_weight, a_sign_has_the_weight_of_the_letters_beside_it_and_whole_pixels_from_100_percent) {
    constexpr double closeness = 0.1;
    constexpr int spacing = 40;
    int row = spacing;
    for (const sign_case& sign : sign_cases) {
        click({zoom_length(this_document, spacing), zoom_length(this_document, row)});
        type(sign.keys);
        row += spacing;
    }
    const platform::image shown = document_image();
    for (int i = 0; i < std::ssize(sign_cases); ++i) {
        eqn_region& equation = *equation_at(i + 1);
        make_boxes_absolute(&equation);
        const expr_node& node = *equation.root->right;
        const ink sign = ink_in(shown, region_box_to_window(equation.region, sign_cases[i].sign(node)));
        const ink letters = ink_in(shown, region_box_to_window(equation.region, node.left->layout_box));
        ASSERT_GT(sign.darkest, 0) << sign_cases[i].keys;
        if (GetParam() < normal_zoom) {
            EXPECT_LE(sign.darkest, letters.darkest + closeness) << sign_cases[i].keys << letters.darkest;
        } else {
            EXPECT_EQ(sign.darkest, 1) << sign_cases[i].keys;
            if (sign_cases[i].only_rules) {
                EXPECT_EQ(sign.mean, 1) << sign_cases[i].keys;
            }
        }
    }
}

// How many strokes a vertical line through `area` crosses at most, each a run of rows with ink.
int most_strokes_across(const platform::image& shown, const box& area) {
    const auto [top, bottom, left, right] = pixels_of(shown, area);
    int most = 0;
    for (int x = left; x < right; ++x) {
        int strokes = 0;
        bool inked = false;
        for (int y = top; y < bottom; ++y) {
            const bool dark = darkness(shown.at(x, y)) > faint;
            strokes += dark && !inked ? 1 : 0;
            inked = dark;
        }
        most = std::max(most, strokes);
    }
    return most;
}

// At a small zoom the bars of "=" fell on neighbouring rows of pixels, or on one, and so read as a minus: a clear row
// stays between them, in the result's sign as in the definition's. The sign's area reaches a little above and below
// the equation, so that a bar moved out of it would be seen.
TEST_P(sign_weight, the_bars_of_an_equals_sign_stay_apart) {
    constexpr int spacing = 40;
    constexpr std::pair<const char*, int> signs[] = {{"a:5\n", 2}, {"a=\n", 2}};
    int row = spacing;
    for (const auto& [keys, bars] : signs) {
        click({zoom_length(this_document, spacing), zoom_length(this_document, row)});
        type(keys);
        row += spacing;
    }
    const platform::image shown = document_image();
    for (int i = 0; i < std::ssize(signs); ++i) {
        eqn_region& equation = *equation_at(i + 1);
        make_boxes_absolute(&equation);
        box sign = region_box_to_window(equation.region, between_operands(*equation.root->right));
        sign.top -= spacing / 4;
        sign.bottom += spacing / 4;
        EXPECT_EQ(most_strokes_across(shown, sign), signs[i].second) << signs[i].first;
    }
}

INSTANTIATE_TEST_SUITE_P(zoomed, sign_weight, testing::Values(25, 50, 100, 200), testing::PrintToStringParamName());

} // namespace
} // namespace solvane::test
