// The dialogs that post their own commands, and those that only a command id reaches: Matrices, Find, Replace,
// Insert Function, Apply Font Tag, Blank Lines, Dimensional Format, Paste Special and the files.

#include "core/commands/command_queue.h"
#include "core/documents/document.h"
#include "core/documents/grid.h"
#include "core/files/data_files.h"
#include "core/regions/region_list.h"
#include "dialogs/data_file_dialog.h"
#include "dialogs/find_dialogs.h"
#include "dialogs/font_controls.h"
#include "dialogs/insert_dialogs.h"
#include "dialogs/matrix_dialog.h"
#include "dialogs/number_dialogs.h"
#include "dialogs/paste_special_dialog.h"
#include "dialogs/unit_dialogs.h"
#include "equation/edit/cursor_queries.h"
#include "exchange/clipboard.h"
#include "resources/menu_id.h"
#include "support/fixtures.h"
#include "support/worksheet_view.h"

#include <gmock/gmock.h>

namespace solvane::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

// The limit must be checked without overflow: 1431655766 times 3 is 2^32 + 2, which would wrap to
// a permitted 2 in 32 bits. Exactly 100 elements, as 10 by 10, are allowed.
TEST_F(scratchpad, matrices_have_from_2_to_100_elements) {
    const struct {
        std::string_view rows, columns, refusal;
    } cases[] = {
        {"1", "1", "Zero or single element matrix not allowed."},
        {"11", "10", "Exceeds maximum number of elements."},
        {"1431655766", "3", "Exceeds maximum number of elements."},
        {"-1", "3", "Must be an integer greater than or equal to 0."},
    };
    press("Ctrl+M");
    dialog_user user = dialog("Matrices");
    // With no matrix at the cursor there is nothing to insert into.
    EXPECT_FALSE(user->is_enabled(matrix_control::insert));
    const auto create = [&](std::string_view rows, std::string_view columns) {
        user.fill(matrix_control::rows, rows);
        user.fill(matrix_control::columns, columns);
        user.click(matrix_control::create);
    };
    for (const auto& row : cases) {
        create(row.rows, row.columns);
        EXPECT_EQ(status(), row.refusal);
    }
    // None of the refused sizes may leave a region behind.
    EXPECT_EQ(region_count(), 0);

    create("10", "10");
    EXPECT_TRUE(cursor_in_matrix());
    // The fields still hold 10 and 10 from the creation, so this asks to enlarge a matrix that is
    // already at the limit.
    user.click(matrix_control::insert);
    EXPECT_EQ(status(), "Cannot add that many elements.");
    user.fill(matrix_control::rows, "2");
    // A count of 0 leaves that direction alone, so only two rows go and 8 by 10 remains.
    user.fill(matrix_control::columns, "0");
    user.click(matrix_control::remove);
    EXPECT_THAT(saved_text(), HasSubstr("({8,10}"));
}

// The field drops a character that no name can hold as the text is filled in, so the blank
// disappears without a message. The search goes backwards because the cursor has passed the
// definition.
TEST_F(scratchpad, find_takes_only_the_characters_of_names) {
    type("speed:3\n");
    command(menu_id::find);
    dialog_user user = dialog("Find");
    EXPECT_FALSE(user->is_enabled(find_control::next));
    user.fill(find_control::text, "spe ed");
    EXPECT_EQ(user->text(find_control::text), "speed");
    user.click(find_control::previous);
    EXPECT_EQ(get_cursor_text(), "speed");
}

TEST_F(scratchpad, replace_refuses_to_change_a_text_with_a_blank) {
    using id = replace_control;
    type("a:3\na=\n");
    command(menu_id::replace);
    dialog_user user = dialog("Replace");
    user.fill(id::text, "a b");
    user.fill(id::replacement, "c");
    user.click(id::change_all);
    // Here the blank stays in the field and is refused only when the change is asked for, unlike
    // in the Find dialog.
    EXPECT_EQ(status(), "Character typed was illegal.");

    user.fill(id::text, "a");
    // Changing a single match needs one that has just been found, but changing all does its own
    // searching and works without it. The replacement is still the "c" filled in before the
    // refusal.
    EXPECT_FALSE(user->is_enabled(id::change));
    user.click(id::change_all);
    EXPECT_THAT(saved_text(), HasSubstr("{0:c}NAME:3"));
}

// The button for a single change follows the state of the search. It is off before anything is
// found, on after a find, still on when changing the first b has led to the second, and off again
// once that one is changed too.
TEST_F(scratchpad, replace_changes_only_what_was_just_found) {
    using id = replace_control;
    type("b:1\nb=\n");
    click({4, 4}); // the search goes down from the crosshair
    command(menu_id::replace);
    dialog_user user = dialog("Replace");
    user.fill(id::text, "b");
    user.fill(id::replacement, "d");
    EXPECT_FALSE(user->is_enabled(id::change));
    user.click(id::find_next);
    ASSERT_TRUE(user->is_enabled(id::change));
    user.click(id::change_and_find);
    EXPECT_TRUE(user->is_enabled(id::change));
    user.click(id::change);
    EXPECT_FALSE(user->is_enabled(id::change));
    const std::string saved = saved_text();
    EXPECT_THAT(saved, HasSubstr("{0:d}NAME:1"));
    EXPECT_THAT(saved, Not(HasSubstr("{0:b}")));
}

TEST_F(scratchpad, insert_function_describes_and_inserts) {
    pick_menu("Math/Insert Function");
    dialog_user user = dialog("Insert Function");
    user.choose(insert_control::functions, "cos(z)");
    EXPECT_THAT(user->text(insert_control::description), HasSubstr("Cosine of z."));
    user.click(insert_control::insert);
    // The argument of the inserted function is where typing goes on, so this completes cos(0)=,
    // which is 1.
    type("0=");
    EXPECT_EQ(shown_result(1), "1");
}

TEST_F(scratchpad, apply_font_tag_acts_at_once) {
    type("x");
    pick_menu("Math/Apply Font Tag");
    // Choosing from the list is enough; no button is clicked before the font at the cursor is
    // checked.
    dialog("Apply Font Tag").choose(font_control::tag_list, "User 3");
    EXPECT_EQ(get_cursor_font(), 6);
}

TEST(file_association, is_relative_only_inside_the_start_folder) {
    EXPECT_EQ(make_file_association_text("d", "x.dat", "/w/data", "/w/data"), "d x.dat");
    EXPECT_EQ(make_file_association_text("d", "x.dat", "/w/data/my sub", "/w/data"), "d my sub/x.dat");
    // "/w/database" begins with the same characters as "/w/data" but is not inside it, so a plain
    // prefix comparison would wrongly shorten the path.
    EXPECT_EQ(make_file_association_text("d", "x.dat", "/w/database", "/w/data"), "d /w/database/x.dat");
}

TEST_F(scratchpad, associate_filename_checks_both_names) {
    using id = data_file_control;
    home().write("my data/x.dat", "1");
    // The handler is set before the command is given, because it has to be there when the dialog
    // opens.
    on_dialog([](dialog_user& user) {
        const auto associate = [&](std::string_view variable, std::string_view file) {
            user.fill(id::variable, variable);
            user.fill(id::file_name, file);
            user.ok();
        };
        // Each of the three names breaks a different rule and brings its own message box.
        for (const char* variable : {"2x", "_x", "x.y"})
            associate(variable, "x.dat");
        // A blank is refused in the file name itself but accepted in its folder, as "my
        // data/x.dat" shows below.
        associate("v", "my file.dat");
        associate("r", "results.*");
        associate("gone", "x.dat");
        // The variable field still holds "gone" from the line above, so this removes the
        // association just made, and only r and v are left.
        user.click(id::dissociate);
        associate("v", "my data/x.dat");
    });
    command(menu_id::associate_filename);
    EXPECT_THAT(take_boxes(), ElementsAre(HasSubstr("cannot start with a digit"), HasSubstr("must start with a letter"),
                                          HasSubstr("only letters or digits"), HasSubstr("must not have a space")));
    EXPECT_THAT(data_file_names(), ElementsAre("r", "v"));
    // The ".*" is not kept as part of the stored path.
    EXPECT_EQ(get_data_file_path("r"), "results");
    EXPECT_EQ(get_data_file_path("v"), "my data/x.dat");
}

TEST_F(scratchpad, blank_lines_and_dimension_names_are_reached_by_their_commands) {
    click({40, 200});
    type("x:1");
    click({40, 40});
    const auto region_top = [] { return rcbl_first_record(this_document)->bounds.top; };
    const int top = region_top();
    // Three lines go in and the same three come out again, so the region must end up where it
    // started.
    for (const platform::item_id button : {blank_lines_control::insert, blank_lines_control::remove}) {
        on_dialog([button](dialog_user& user) {
            user.fill(blank_lines_control::count, "3");
            user.click(button);
        });
        command(menu_id::blank_lines);
    }
    EXPECT_EQ(region_top(), top);
    // No count is filled in this time, yet three lines go in: the field opens with 3 in it, the
    // count used just before.
    on_dialog([](dialog_user& user) { user.click(blank_lines_control::insert); });
    command(menu_id::blank_lines);
    EXPECT_EQ(region_top(), top + 3 * grid_step_y);

    on_dialog([](dialog_user& user) {
        user.click(dimension_control::display);
        // The blank is dropped from the name, which is saved as "longway".
        user.fill(dimension_control::length, "long way");
        user.ok();
    });
    command(menu_id::dimensional_format);
    EXPECT_THAT(saved_text(), HasSubstr("mass longway time"));

    // No handler is set for the next command, as it is turned down in the status line while no
    // unit system is selected.
    post_command(command_code::units, "U=0");
    command(menu_id::dimensional_format);
    EXPECT_EQ(status(), "Must select system of units.");
}

TEST_F(scratchpad, open_and_save_as_are_reached_by_their_commands) {
    type("y:2");
    const std::string path = home().path("kept.swd");
    // The answer for the file picker has to be in place before the command that asks for it.
    answer_file(path);
    command(menu_id::save_as);
    EXPECT_THAT(home().read("kept.swd"), HasSubstr("NAME:2"));
    command(menu_id::close);

    // A file that is not a worksheet keeps the picker open for another choice. A worksheet on its own is no book.
    answer_file(home().write("notes.txt", "hello\n"));
    // Answers are used in the order given, so this one serves the second request, after notes.txt
    // has been turned down.
    answer_file(path);
    command(menu_id::open);
    EXPECT_THAT(take_boxes(), ElementsAre("notes.txt\n not a Solvane document.", "Couldn't open book contents file."));
    EXPECT_EQ(status(), "Must have Electronic Book open.");
}

TEST_F(scratchpad, paste_special_is_reached_by_its_command) {
    // Emptying the clipboard first makes the text the only thing on offer, so the first entry of
    // the list can be picked by its index.
    clipboard_clear();
    clipboard_put_text("some words");
    // The double click both selects the form and accepts the dialog, so no OK follows.
    on_dialog([](dialog_user& user) { user.double_click(paste_special_control::forms, 0); });
    command(menu_id::paste_special);
    EXPECT_EQ(region_count(), 1);
    EXPECT_THAT(saved_text(), HasSubstr("some words"));
}

TEST_F(scratchpad, insert_takes_only_worksheets) {
    // The name has the right extension, so it is the content that gets the file refused.
    answer_file(home().write("notes.swd", "hello\n"));
    command(menu_id::insert_document);
    EXPECT_THAT(take_boxes(), ElementsAre("notes.swd\n not a Solvane document."));
}

} // namespace
} // namespace solvane::test
