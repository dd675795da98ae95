// The tool bar, the font bar and the operator palette, in the running program.

#include "platform/help.h"
#include "resources/menu_id.h"
#include "shell/help_contexts.h"
#include "shell/palette.h"
#include "support/fixtures.h"
#include "support/worksheet_view.h"

#include <gmock/gmock.h>

namespace solvane::test {
namespace {

using ::testing::HasSubstr;

// These ids name places in the palette, not keys: the meanings below hold for the first set, and
// the same ids stand for other buttons once next_set has been clicked.
constexpr int next_set = palette_button_id(0);
constexpr int definition = palette_button_id(1);
constexpr int evaluation = palette_button_id(2);
constexpr int pi = palette_button_id(4);

// Pressing a button shows its prompt, and letting it go types its key. The three buttons and the
// typed letters give r the value of pi and then evaluate r, so 3.142 appears only if each key
// arrived in its turn.
TEST_F(scratchpad, palette_buttons_type_their_keys) {
    type("r");
    press_bar_button(definition);
    EXPECT_EQ(status(), "Assign value to variable -- Press : (colon)");
    release_bar_button(definition);
    click_bar_button(pi);
    type("\nr");
    click_bar_button(evaluation);
    EXPECT_EQ(shown_result(2), "3.142");
}

// The button under the pointer at release decides. Let go outside the palette, a press types
// nothing and its prompt is cleared. Slid from definition to evaluation, it types the equals sign
// alone, so 1+1 gives 2 in a single region.
TEST_F(scratchpad, a_press_slides_to_the_palette_button_where_it_is_let_go) {
    type("1+1");
    slide_bar_button(definition, std::nullopt);
    EXPECT_EQ(status(), "");
    slide_bar_button(definition, evaluation);
    type("\n");
    EXPECT_EQ(region_count(), 1);
    EXPECT_EQ(shown_result(1), "2");
}

// The quote mark starts a text region. There the definition button is refused with a message,
// while pi goes in as a letter of the Symbol font.
TEST_F(scratchpad, only_letters_of_the_palette_work_in_text) {
    type("\"a ");
    click_bar_button(definition);
    EXPECT_EQ(status(), "Buttons don't work in text.");
    click_bar_button(pi);
    EXPECT_THAT(saved_text(), HasSubstr("Symbol"));
}

TEST_F(program, the_palette_cycles_through_five_sets) {
    // One prompt for the second button of each set, in the order in which next_set brings them up.
    // The fifth click comes round to the first set, whose second button assigns a value.
    const std::string_view second_buttons[] = {"Addition with line break", "Polar plot", "Alpha", "Rho",
                                               "Assign value"};
    for (const std::string_view prompt : second_buttons) {
        click_bar_button(next_set);
        press_bar_button(palette_button_id(1));
        EXPECT_THAT(status(), HasSubstr(prompt));
        release_bar_button(palette_button_id(1));
    }
}

// The mode belongs to the document: switched off with none open, it is on again in a new
// scratchpad. The button and the menu item change the same setting, so each must show what the
// other did.
TEST_F(program, the_automatic_mode_button_follows_the_document) {
    click_bar_button(menu_id::automatic_mode);
    EXPECT_FALSE(is_bar_button_checked(menu_id::automatic_mode));
    command(menu_id::scratchpad);
    EXPECT_TRUE(is_bar_button_checked(menu_id::automatic_mode));
    pick_menu("Math/Automatic Mode");
    EXPECT_FALSE(is_bar_button_checked(menu_id::automatic_mode));
    click_bar_button(menu_id::automatic_mode);
    EXPECT_TRUE(is_menu_checked("Math/Automatic Mode"));
}

class font_bar : public scratchpad {
protected:
    // The font bar is hidden when the program starts, and the item toggles it, so picking it here
    // brings the bar up.
    font_bar() { pick_menu("Window/Hide Font Bar"); }
};

// With no region under the cursor there is nothing to make bold, so the button must not stay down.
TEST_F(font_bar, springs_back_in_blank_space) {
    click_bar_button(menu_id::font_bold);
    EXPECT_FALSE(is_bar_button_checked(menu_id::font_bold));
    EXPECT_EQ(status(), "The cursor must be in a region.");
}

// Choosing a tag moves the name to it, which the file shows as 6 for User 3. The face, size and
// underline chosen afterwards change the tag's own font entry, not the name alone.
TEST_F(font_bar, redefines_the_tag_of_a_name) {
    type("x");
    EXPECT_EQ(bar_text(menu_id::font_tag_list), "Variables");
    choose_in_bar(menu_id::font_tag_list, "User 3");
    choose_in_bar(menu_id::font_face_list, "Courier New");
    choose_in_bar(menu_id::font_size_list, "14");
    click_bar_button(menu_id::font_underline);
    const std::string saved = saved_text();
    EXPECT_THAT(saved, HasSubstr("{6:x}NAME"));
    // The dots stand for any one character: the space in the family name, and either value of bold
    // and italic.
    EXPECT_THAT(saved, ::testing::ContainsRegex("fontID=6 family=Courier.New points=14 bold=. italic=. underline=1"));
}

// In help mode the bar lets go of its checked buttons, and a click opens the button's help page
// instead of changing the font. Esc brings back the state from before, with bold still on and
// italic untouched.
TEST_F(font_bar, explains_itself_in_help_mode) {
    type("x");
    click_bar_button(menu_id::font_bold);
    ASSERT_TRUE(is_bar_button_checked(menu_id::font_bold));
    press("Shift+F1");
    EXPECT_EQ(bar_text(menu_id::font_tag_list), "Variables");
    EXPECT_FALSE(is_bar_button_checked(menu_id::font_bold));
    click_bar_button(menu_id::font_italic);
    EXPECT_EQ(platform::shown_help_page(), std::to_string(help_context_for_command(menu_id::font_italic)));
    platform::close_help();
    EXPECT_FALSE(is_bar_button_checked(menu_id::font_italic));
    press("Esc");
    EXPECT_TRUE(is_bar_button_checked(menu_id::font_bold));
    EXPECT_FALSE(is_bar_button_checked(menu_id::font_italic));
}

TEST_F(font_bar, changes_the_selected_text) {
    type("\"water");
    EXPECT_EQ(bar_text(menu_id::font_tag_list), "Default Text");
    // Selects the last two letters, which turns the tag shown from that of the text to that of a
    // selection.
    press("Shift+Left Shift+Left");
    EXPECT_EQ(bar_text(menu_id::font_tag_list), "Selected Text");
    EXPECT_TRUE(is_bar_button_checked(menu_id::font_normal));

    click_bar_button(menu_id::font_bold);
    click_bar_button(menu_id::font_subscript);
    // Bold and subscript add up, and either of them ends the normal state.
    EXPECT_TRUE(is_bar_button_checked(menu_id::font_bold));
    EXPECT_TRUE(is_bar_button_checked(menu_id::font_subscript));
    EXPECT_FALSE(is_bar_button_checked(menu_id::font_normal));
}

} // namespace
} // namespace solvane::test
