// Calculation as the user meets it: typed equations, manual mode, Esc, units and sketches.
#include "core/commands/command_queue.h"
#include "core/files/data_files.h"
#include "core/tree/expr_node.h"
#include "equation/edit/cursor.h"
#include "eval/units/insert_unit.h"
#include "eval/values/value_entry.h"
#include "graphics/pictures/picture_format.h"
#include "support/equation_text.h"
#include "support/fixtures.h"
#include "support/plot_sheet.h"

namespace solvane::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Plays keystrokes, clicks, menu picks and posted commands into the program and checks what the
// equations then show. The tests on a scratchpad type their regions in order, and shown_result(n)
// or shown_error(n) names a region by its number in that order, so an inserted line shifts the
// numbers after it. The two sketch tests open a generated worksheet instead, as their strokes come
// from data files.
class evaluation : public scratchpad {
protected:
    void insert_unit(std::string_view name) {
        // value() throws for a name that find_unit does not know. The command is posted, so
        // settle() has to follow before a test looks at the outcome.
        post_command(command_code::insertunit, "0 " + std::to_string(find_unit(name).value()));
        settle();
    }
};

TEST_F(evaluation, typed_equations_are_calculated) {
    // The numbers below count these lines: v[3= is the sixth and gives 3*3 = 9, and f(2*m)= is the
    // eighth, where t+1 would add a length to a plain number.
    type("x:5\nx*x=\n1/0=\ni:0;3\nv[i:i*i\nv[3=\nf(t):t+1\nf(2*m)=\ny=\n");
    EXPECT_EQ(shown_result(2), "25");
    EXPECT_EQ(shown_error(3), "singularity");
    EXPECT_EQ(shown_result(6), "9");
    EXPECT_EQ(shown_error(7), "");
    EXPECT_EQ(shown_error(8), "incompatible units");
    EXPECT_EQ(shown_error(9), "undefined");
    click({104, 360}); // beside y=, as the Scratchpad has no room left below it
    type("2*i=\n");
    EXPECT_TRUE(equation_top_expression(equation_at(10))->right->is(node_kind::vstack));
}

TEST_F(evaluation, a_global_definition_reaches_the_regions_above) {
    type("a=\na~1\na~2\n");
    EXPECT_EQ(shown_result(1), "2");
}

TEST_F(evaluation, a_solve_block_is_solved_as_it_is_typed) {
    type("x:1\nGiven\nx*x");
    press("Ctrl+=");
    type("9\nFind(x)=\n");
    EXPECT_EQ(shown_result(4), "3");
}

TEST_F(evaluation, manual_mode_waits_for_the_command) {
    ASSERT_TRUE(pick_menu("Math/Automatic Mode"));
    type("2+3=\n");
    EXPECT_EQ(shown_result(1), "");
    ASSERT_TRUE(pick_menu("Math/Calculate Document"));
    EXPECT_EQ(shown_result(1), "5");
}

TEST_F(evaluation, escape_interrupts_a_long_sum) {
    type("i:1;1000000000\ni$i");
    // The answer and the key press are set up before the = is typed, because the sum starts inside
    // that later call.
    answer_box(platform::answer::ok);
    press_after(400, "Esc");
    type("=\n");
    EXPECT_THAT(take_boxes(), ElementsAre(HasSubstr("Interrupt processing")));
    EXPECT_EQ(shown_error(2), "interrupted");
    type("1+1=\n");
    EXPECT_EQ(shown_result(3), "2");
}

TEST_F(evaluation, a_unit_is_inserted_into_a_result_and_then_replaced) {
    type("3*kg=");
    set_eqn_cursor(nullptr, equation_top_expression(equation_at(1))->right->right, caret_code::whole);
    ASSERT_TRUE(units_placeholder_selected(true));
    EXPECT_EQ(name_of_unit(match_units_for_result().unit), "kg");
    insert_unit("gm");
    press("F9");
    // 3 kg are 3000 gm, and with lb chosen afterwards 3/0.4536 gives 6.614: the second unit takes
    // the place of the first and is not multiplied onto it.
    EXPECT_EQ(shown_result(1), "3*10^3");
    EXPECT_EQ(name_of_unit(match_units_for_result().unit), "gm");
    insert_unit("lb");
    type("\n");
    EXPECT_EQ(shown_result(1), "6.614");
}

TEST_F(evaluation, a_unit_chosen_in_blank_space_becomes_an_equation_of_its_own) {
    ASSERT_TRUE(selection_accepts_unit());
    insert_unit("ft");
    type("=\n");
    EXPECT_EQ(shown_result(1), "0.305*m");
}

// Nothing here solves symbolically: the result of the arrow stays an empty place, which only a definition misses.
TEST_F(evaluation, a_symbolic_solve_leaves_its_result_empty) {
    for (const std::string_view definition : {"", "y:"}) {
        type(std::string(definition) + "x^2");
        post_command(command_code::insert_solve);
        type("\n");
    }
    EXPECT_EQ(shown_error(1), "");
    EXPECT_TRUE(equation_top_expression(equation_at(1))->right->is(node_kind::null));
    EXPECT_EQ(shown_error(2), "missing operand");
}

TEST_F(program, a_sketch_reads_its_strokes_from_the_folder_of_the_document) {
    home().write("outline.sws", "1, 2; 3 1e12");
    const std::string sketch = '{' + default_picture_format() + "}{58}\x1B";
    open_worksheet(plot_sheet().equation(2, 2, "outline" + sketch).equation(2, 40, "absent" + sketch).text());
    ASSERT_THAT(take_boxes(), ElementsAre());
    ASSERT_EQ(shown_error(1), "");
    const array_value& strokes = equation_top_expression(equation_at(1))->value->entry.array;
    // The file holds four numbers, parted by a comma, a semicolon and a blank. The array has five
    // rows: 1e12 is cut down to 1e10, and a 0 follows the last number.
    EXPECT_THAT(std::vector(strokes.re, strokes.re + strokes.rows), ElementsAre(1, 2, 3, 1e10, 0));
    EXPECT_EQ(shown_error(2), "File not found");
}

TEST_F(program, a_sketch_says_so_when_every_data_file_slot_is_taken) {
    plot_sheet sheet;
    // These settings use up the slots, one name for each, so the sketch finds none left for its
    // own file.
    for (int slot = 1; slot <= data_file_slot_limit; ++slot) {
        sheet.setting("FILENAME f" + std::to_string(slot) + " f.dat");
    }
    open_worksheet(sheet.equation(2, 2, "outline{" + default_picture_format() + "}{58}\x1B").text());
    EXPECT_EQ(shown_error(1), "Too many files");
}

} // namespace
} // namespace solvane::test
