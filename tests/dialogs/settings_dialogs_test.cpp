// The modal dialogs: what each refuses, and the command text that it gives.

#include "core/regions/active_region.h"
#include "dialogs/color_dialog.h"
#include "dialogs/font_controls.h"
#include "dialogs/insert_dialogs.h"
#include "dialogs/number_dialogs.h"
#include "dialogs/paste_special_dialog.h"
#include "dialogs/result_format_dialog.h"
#include "dialogs/text_font_dialog.h"
#include "dialogs/unit_dialogs.h"
#include "eval/units/unit_systems.h"
#include "exchange/clipboard.h"
#include "resources/menu_id.h"
#include "support/fixtures.h"
#include "support/worksheet_view.h"

#include <gmock/gmock.h>

#include <functional>

namespace solvane::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Dialogs are driven by scripts here: on_dialog leaves a script, and the run function or menu
// command called after it opens the dialog that the script types into, clicks and inspects. What
// the dialog settled on comes back as command text, a number or an empty optional, or is looked
// for in the saved worksheet. This helper covers the usual refusal: a bad entry followed by OK
// must leave the dialog open, with the former value back in the field and selected. Its ASSERT
// ends only the helper, so the calling script goes on after a failure.
void expect_refused(dialog_user& user, platform::item_id field, std::string_view typed, std::string_view restored) {
    user.fill(field, typed);
    user.ok();
    ASSERT_TRUE(user->is_open()) << typed;
    EXPECT_EQ(user.selected_text(field), restored) << typed;
}

TEST_F(scratchpad, an_unchanged_dialog_gives_nothing) {
    // Taking the runner as a generic parameter lets dialogs that give text and dialogs that give a
    // number share one check, as both return an optional.
    const auto unchanged = [this](auto run) {
        on_dialog([](dialog_user& user) { user.press("Enter"); });
        return !run().has_value();
    };
    EXPECT_TRUE(unchanged(run_result_format_dialog));
    EXPECT_TRUE(unchanged(run_builtin_variables_dialog));
    EXPECT_TRUE(unchanged(run_unit_system_dialog));
    EXPECT_TRUE(unchanged(run_zoom_dialog));
    EXPECT_TRUE(unchanged(run_goto_page_dialog));
    EXPECT_TRUE(unchanged([] { return run_text_font_dialog(text_font_scope::default_font); }));
}

// Mnemonics, Tab, the arrows, Enter and Esc: no dialog needs the mouse.
TEST_F(scratchpad, dialogs_are_worked_by_keyboard_alone) {
    // The two result types need different code, and if constexpr keeps the branch that does not
    // fit from being compiled: to_string does not take a string, nor can an optional int fall back
    // to "none".
    const auto text_of = [](auto result) -> std::string {
        if constexpr (std::is_same_v<decltype(result), std::optional<int>>)
            return result ? std::to_string(*result) : "none";
        else
            return result.value_or("none");
    };
    const struct {
        std::string_view keys;
        std::function<std::string()> run;
        std::string_view expected;
    } cases[] = {
        {"Alt+H Enter", [&] { return text_of(run_result_format_dialog()); },
         " rd=H ct=10 im=i et=3 zt=15 pr=3 tr=0 vm=0"},
        {"Alt+C 8 0 Enter", [&] { return text_of(run_builtin_variables_dialog()); }, "PRNCOLWIDTH 80"},
        {"7 Enter", [&] { return text_of(run_randomize_dialog()); }, "7"},
        {"Alt+C 5 0 Enter", [&] { return text_of(run_zoom_dialog()); }, "50"},
        {"Alt+C Shift+Tab Up Enter", [&] { return text_of(run_zoom_dialog()); }, "25"},
        {"Up Enter", [&] { return text_of(run_zoom_dialog()); }, "200"},
        {"Alt+C Enter", [&] { return text_of(run_unit_system_dialog()); }, "U=2"},
        {"Space Alt+L x Enter", [] { return run_dimension_names_dialog().switch_text.value_or("none"); }, "1 0"},
        {"Alt+B Alt+U Enter", [] { return run_text_font_dialog(text_font_scope::default_font).value_or("none"); },
         "fontID=99 family=no_change points=0 bold=1 italic=2 underline=1"},
        {"Alt+I", [] { return std::to_string(run_insert_delete_lines_dialog(7, 0).value_or(blank_lines{}).count); },
         "1"},
        {"Alt+H Esc", [&] { return text_of(run_result_format_dialog()); }, "none"},
    };
    for (const auto& row : cases) {
        // The script may hold row by reference because it runs inside row.run(), within the same
        // turn of the loop.
        on_dialog([&row](dialog_user& user) { user.press(row.keys); });
        EXPECT_EQ(row.run(), row.expected) << row.keys;
    }
}

TEST_F(scratchpad, numerical_format_for_the_worksheet) {
    using id = result_format_control;
    on_dialog([](dialog_user& user) {
        EXPECT_FALSE(user->is_enabled(id::local));
        // Two fields are now wrong at once. The one OK inside expect_refused puts 64 back to 10 as
        // well as 16 back to 3, while the selection lands on the precision.
        user.fill(id::complex_tolerance, "64");
        expect_refused(user, id::precision, "16", "3");
        EXPECT_EQ(user->text(id::complex_tolerance), "10");
        // Choosing hexadecimal is the only change that survives, so the text below differs from
        // the defaults in rd alone.
        user.click(id::hex);
        EXPECT_FALSE(user->is_enabled(id::trailing_zeros));
        user.ok();
    });
    EXPECT_EQ(run_result_format_dialog(), " rd=H ct=10 im=i et=3 zt=15 pr=3 tr=0 vm=0");
}

TEST_F(scratchpad, numerical_format_for_one_result) {
    // The cursor is still at this result when the dialog opens, which is why the text given below
    // starts with LOCAL and leaves out im and zt, the settings that belong to the whole worksheet.
    type("1/3=");
    on_dialog([](dialog_user& user) {
        EXPECT_FALSE(user->is_enabled(result_format_control::zero_tolerance));
        user.fill(result_format_control::precision, "5");
        user.ok();
    });
    EXPECT_EQ(run_result_format_dialog(), " LOCAL rd=d ct=10 et=3 pr=5 tr=0 vm=0");

    // Here q has no value and so no result. No script is left for this run, since a message box
    // takes the place of the dialog.
    type("\nq=");
    EXPECT_EQ(run_result_format_dialog(), std::nullopt);
    EXPECT_THAT(take_boxes(), ElementsAre("There is no result for which to change the local format."));
}

TEST_F(scratchpad, builtin_variables_give_what_changed) {
    on_dialog([](dialog_user& user) {
        // The refused values cover both ends of the range, text after a valid number, a word that
        // number parsers accept, and an empty field. One open dialog serves them all because each
        // refusal restores 0.001 first.
        for (const char* tol : {"0", "1.5", "1e-4x", "nan", ""})
            expect_refused(user, builtin_control::tol, tol, "0.001");
        expect_refused(user, builtin_control::origin, "1.5", "0");
        // The tolerance comes back as it was typed, 1e-4 and not 0.0001, and the untouched origin
        // is left out of the command.
        user.fill(builtin_control::tol, "1e-4");
        user.fill(builtin_control::prncolwidth, "80");
        user.ok();
    });
    EXPECT_EQ(run_builtin_variables_dialog(), "TOL 1e-4 PRNCOLWIDTH 80");
}

TEST_F(scratchpad, randomize_gives_even_an_unchanged_seed) {
    on_dialog([this](dialog_user& user) {
        // The shared helper does not fit, because this dialog restores the seed without selecting
        // it. It also leaves the status line empty, where the zoom and page dialogs state their
        // range.
        for (const std::string_view refused : {"0", "-5"}) {
            user.fill(randomize_control::seed, refused);
            user.ok();
            ASSERT_TRUE(user->is_open()) << refused;
            EXPECT_EQ(user->text(randomize_control::seed), "1") << refused;
            EXPECT_EQ(user.selected_text(randomize_control::seed), "") << refused; // unlike the other fields
            EXPECT_EQ(status(), "") << refused;
        }
        // The field holds the restored 1, and OK gives it although nothing changed; the other
        // dialogs would give an empty optional here.
        user.ok();
    });
    EXPECT_EQ(run_randomize_dialog(), "1");
}

TEST_F(scratchpad, zoom_and_page_keep_to_their_ranges) {
    on_dialog([this](dialog_user& user) {
        // Custom is selected first so that the percentage is the setting in force. 401 is one
        // above the limit and falls back to 100.
        user.click(zoom_control::custom);
        expect_refused(user, zoom_control::percentage, "401", "100");
        EXPECT_EQ(status(), "Must be an integer between 10 and 400.");
        // A fixed size chosen after the refusal wins over the number still standing in the
        // percentage field, so the result is 50 and not 100.
        user.click(zoom_control::half);
        user.ok();
    });
    EXPECT_EQ(run_zoom_dialog(), 50);

    on_dialog([this](dialog_user& user) {
        // The worksheet has a single page, so 0 is just below the range. Nothing valid is entered
        // afterwards and the run ends without a page.
        expect_refused(user, goto_control::number, "0", "1");
        EXPECT_EQ(status(), "Valid range of pages: 1 to 1.");
    });
    EXPECT_EQ(run_goto_page_dialog(), std::nullopt);
}

TEST_F(scratchpad, blank_lines_are_held_to_the_limit) {
    using id = blank_lines_control;
    on_dialog([](dialog_user& user) {
        // The second argument of the run below is 0, which leaves nothing to remove; the first, 7,
        // is the most that can be inserted.
        EXPECT_FALSE(user->is_enabled(id::remove));
        // Trailing text and 0 both fall back to 1, while a number too large for 32 bits is cut to
        // the limit of 7. Each click on Insert only corrects the field and leaves the dialog open.
        for (const auto& [typed, shown] : {std::pair{"3x", "1"}, {"0", "1"}, {"99999999999", "7"}}) {
            user.fill(id::count, typed);
            user.click(id::insert);
            EXPECT_EQ(user->text(id::count), shown);
        }
        // The field now holds the corrected 7, so this second click is accepted.
        user.click(id::insert);
    });
    const auto lines = run_insert_delete_lines_dialog(7, 0);
    ASSERT_TRUE(lines);
    EXPECT_TRUE(lines->insert);
    EXPECT_EQ(lines->count, 7);
}

TEST_F(scratchpad, dimension_names_lose_their_blanks) {
    on_dialog([](dialog_user& user) {
        // This sets the first of the two switches, hence "1 0" below.
        user.click(dimension_control::display);
        // A name made only of blanks counts as empty once they are removed, so it is refused;
        // "long way" merely closes up to "longway".
        expect_refused(user, dimension_control::mass, "  ", "mass");
        user.fill(dimension_control::length, "long way");
        user.ok();
    });
    const dimension_names_result result = run_dimension_names_dialog();
    EXPECT_EQ(result.switch_text, "1 0");
    EXPECT_THAT(result.names_text.value_or(""), HasSubstr("longway T="));
}

TEST_F(scratchpad, the_unit_system_can_be_changed) {
    on_dialog([](dialog_user& user) {
        user.click(unit_system_control::cgs);
        user.ok();
    });
    // Going through the menu also tests that the choice is carried out: the command must turn up
    // in the saved text.
    pick_menu("Math/Units/Change System of Units");
    EXPECT_THAT(saved_text(), HasSubstr(".CMD UNITS U=2"));
}

TEST_F(scratchpad, insert_unit_starts_on_the_dimension_of_the_result) {
    type("2*km=");
    const box& region = editing.active_region->bounds;
    // Two columns in from the right edge, on the anchor row, lies the result, and its dimension
    // decides which class the dialog opens on.
    click({region.right - 2, region.anchor_row});
    on_dialog([](dialog_user& user) {
        EXPECT_THAT(user->text(insert_control::classes), ::testing::StrCaseEq("length"));
        EXPECT_EQ(user->text(insert_control::insert), "Insert");
        user.choose(insert_control::units, "Centimeters [cm]");
        user.click(insert_control::insert);
    });
    press("Ctrl+U");
    type("\n");
    // Centimeters are now the unit of the result, and 2 km is 200000 cm, shown as 2*10^5.
    EXPECT_EQ(shown_result(1), "2*10^5");
}

// Where nothing under the cursor has units, every unit is listed, under a class that says so.
TEST_F(scratchpad, insert_unit_in_blank_space_starts_on_all_units) {
    // Being static and constexpr, the text can be used in the script without a capture.
    static constexpr std::string_view all_units = "Dimensionless (all units)";
    on_dialog([](dialog_user& user) {
        const std::vector<std::string> classes = user->entries(insert_control::classes);
        ASSERT_THAT(classes, testing::SizeIs(dimension_class_count));
        EXPECT_THAT(classes, testing::Contains(all_units));
        EXPECT_TRUE(std::ranges::is_sorted(classes));
        EXPECT_EQ(user->text(insert_control::classes), all_units);
        EXPECT_THAT(user->entries(insert_control::units), testing::SizeIs(current_units().size()));
        EXPECT_THAT(user->entries(insert_control::units), testing::Contains("Moles [mole]"));

        // Moles are in the full list but not under Mass, which proves that the class filters the
        // units. Going back to the first class must bring the whole list back.
        user.choose(insert_control::classes, "Mass");
        EXPECT_THAT(user->entries(insert_control::units), testing::Contains("Kilograms [kg]"));
        EXPECT_THAT(user->entries(insert_control::units), testing::Not(testing::Contains("Moles [mole]")));
        user.choose(insert_control::classes, all_units);
        EXPECT_THAT(user->entries(insert_control::units), testing::SizeIs(current_units().size()));
        user.cancel();
    });
    press("Ctrl+U");
}

TEST_F(scratchpad, modify_font_tag_needs_names_and_posts_the_changes) {
    using id = font_control;
    on_dialog([](dialog_user& user) {
        EXPECT_FALSE(user->is_enabled(id::tag_name));
        user.choose(id::tag, "User 2");
        // An empty name is not refused on moving to another tag, only at OK, which then brings the
        // dialog back to the tag at fault.
        user.fill(id::tag_name, "");
        user.choose(id::tag, "Constants");
        user.click(id::bold);
        user.ok();
        EXPECT_EQ(user->text(id::tag), "User 2");
        user.fill(id::tag_name, "My vectors");
        user.ok();
    });
    pick_menu("Math/Modify Font Tag");
    EXPECT_THAT(take_boxes(), ElementsAre("One or more tag names left blank."));
    const std::string saved = saved_text();
    // Blanks within a name are stored as ^. The bold set for Constants before the refused OK has
    // to be kept as well.
    EXPECT_THAT(saved, HasSubstr("fontID=5 name=My^vectors"));
    EXPECT_THAT(saved, HasSubstr("fontID=1 family=Times^New^Roman points=10 bold=1"));
}

TEST_F(scratchpad, change_font_gives_only_what_changed) {
    type("\"water");
    press("Shift+Left");
    on_dialog([](dialog_user& user) {
        // Only bold is touched, so the other fields hold their values for no change: no_change, 0
        // points, and 2 for italic and underline.
        user.click(font_control::bold);
        user.ok();
    });
    EXPECT_EQ(run_text_font_dialog(text_font_scope::selection),
              "fontID=99 family=no_change points=0 bold=1 italic=2 underline=2");
}

TEST_F(scratchpad, a_colour_is_given_when_it_is_new_or_reverted) {
    // White is already the current colour, so picking it gives nothing, but the same white with
    // the revert mark must be given.
    answer_color({platform::white});
    EXPECT_FALSE(choose_color(user_color_slot::text, platform::white.packed()));
    answer_color({platform::white, true});
    EXPECT_TRUE(choose_color(user_color_slot::text, platform::white.packed()).value().revert);
}

TEST_F(scratchpad, paste_special_offers_a_table_as_numbers_first) {
    clipboard_clear();
    // Tabs and line ends make this text a table of two rows and two columns, which is why
    // Numerical is offered, and ahead of Text.
    clipboard_put_text("1\t2\n3\t4\n");
    on_dialog([](dialog_user& user) {
        EXPECT_THAT(user->entries(paste_special_control::forms), ElementsAre("Numerical", "Text"));
        EXPECT_FALSE(user->is_enabled(paste_special_control::paste_link));
        // A double click on the second entry, Text, both selects it and accepts the dialog.
        user.double_click(paste_special_control::forms, 1);
    });
    EXPECT_EQ(run_paste_special_dialog(), "P Text");
}

} // namespace
} // namespace solvane::test
