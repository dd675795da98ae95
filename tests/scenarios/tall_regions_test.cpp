// Regions that grow above the top of the page, where nothing can be seen or scrolled to, come down into view.

#include "core/commands/command_queue.h"
#include "core/commands/text_command.h"
#include "core/documents/document.h"
#include "core/documents/view.h"
#include "core/regions/active_region.h"
#include "core/regions/region_list.h"
#include "equation/edit/editor_state.h"
#include "shell/services.h"
#include "support/demo_book.h"
#include "support/equation_text.h"
#include "support/fixtures.h"
#include "support/plot_sheet.h"
#include "support/worksheet_view.h"

#include <functional>
#include <regex>

namespace solvane::test {
namespace {

using namespace ::testing;

// The rows come in list order, so two results can be compared item by item as long as no region
// was added or removed between the calls.
std::vector<int> anchor_rows() {
    std::vector<int> rows;
    for (const region_record& each : regions_of(this_document))
        rows.push_back(each.bounds.anchor_row);
    return rows;
}

// Of the regions that a file brought, without the one being edited.
std::vector<int> rows_of_the_others() {
    std::vector<int> rows;
    for (const region_record& each : regions_of(this_document)) {
        // Records are told apart by address, not by content. In blank space active_region is null
        // and equals no record's address, so every row is returned.
        if (&each != editing.active_region)
            rows.push_back(each.bounds.anchor_row);
    }
    return rows;
}

// The anchor row of each region as a saved file gives it, counted from the one before in grid steps.
std::vector<int> saved_row_steps(const std::string& file) {
    // Only equation headers match, so .TXT records are left out of the count. The iterators refer
    // to both this regex and the file's string, so both have to outlive the loop. Headers with 2,
    // 0, 4 and 4 give {2, 0, 4, 4}, which stands for grid rows 2, 2, 6 and 10.
    static const std::regex header(R"(\n\.EQN (-?\d+) )");
    std::vector<int> steps;
    for (std::sregex_iterator found(file.begin(), file.end(), header), end; found != end; ++found)
        steps.push_back(std::stoi((*found)[1]));
    return steps;
}

// A sheet_point names its row first, while a platform::point takes the horizontal position first,
// so the two values change places here. Clicks are given in window coordinates, hence the
// conversion before it.
platform::point at(sheet_point place) {
    const sheet_point shown = doc_to_window(place);
    return {shown.column, shown.row};
}

std::string body(int number) {
    return brief_body(equation_at(number));
}

// Only the top and bottom edges are compared, and they may touch those of the view. A region that
// runs out of the window sideways still counts as in view.
bool whole_region_in_view(const region_record& shown) {
    const box& view = document_at().visible_box;
    return shown.bounds.top >= view.top && shown.bounds.bottom <= view.bottom;
}

// The helpers have to be public: the tables of edits further down call them through a reference to
// a fixture, from lambdas that are not members of it, some of them at namespace scope.
class tall_regions : public scratchpad {
public:
    void run(command_code code, std::string_view argument = {}) {
        post_command(code, argument);
        settle();
    }

    // At the first line, where the Scratchpad starts, with Ctrl+M and the dialog as a user would.
    void make_matrix(const char* rows, const char* columns) {
        press("Ctrl+M");
        dialog_user matrix = dialog("Matrices");
        matrix.fill(matrix_rows, rows);
        matrix.fill(matrix_columns, columns);
        matrix.click(matrix_create);
    }

    // Tab leads from one placeholder to the next. None follows the last value, so the caret stays
    // in the last element and the equation is still being edited when the checks run.
    void fill_in_order(int count) {
        for (int value = 1; value <= count; ++value)
            type(std::to_string(value) + (value < count ? "\t" : ""));
    }

    // What the window shows is what painting it afresh would show.
    bool looks_freshly_painted() {
        // The image has to be taken before the redraw. The redraw would wipe out whatever stale
        // pixels the editing left, and the comparison would then have nothing to find.
        const platform::image shown = document_image();
        post_command(command_code::redraw);
        return document_image() == shown;
    }

    static constexpr platform::item_id matrix_rows = 1002;
    static constexpr platform::item_id matrix_columns = 1001;
    static constexpr platform::item_id matrix_create = 1005;
};

// The region must come down by no more than it needs: its top ends between 0 and one grid step.
// The region below started at row 320 and the matrix at the home row, and that difference has to
// survive both on the page and in the saved steps.
TEST_F(tall_regions, a_matrix_made_on_the_first_line_comes_down_and_shows_every_row) {
    click(at(sheet_point{320, 80}));
    type("below:1\n");
    click(at(home_position));
    type("m:");
    make_matrix("10", "10");
    fill_in_order(100);
    EXPECT_THAT(region(1).bounds.top, AllOf(Ge(0), Lt(grid_step_y)));
    EXPECT_TRUE(whole_region_in_view(region(1)));
    EXPECT_EQ(region(2).bounds.anchor_row - region(1).bounds.anchor_row, 320 - home_position.row);
    EXPECT_TRUE(looks_freshly_painted());
    EXPECT_FALSE(doc_unchanged(this_document));

    type("\n");
    const std::string file = saved_text();
    // The first step is counted from the top of the page, so it shows how far the matrix came
    // down. The second is the unchanged distance to the region below, divided by the grid step.
    EXPECT_THAT(saved_row_steps(file),
                ElementsAre(region(1).bounds.anchor_row / grid_step_y, (320 - home_position.row) / grid_step_y));
    // A matrix is written with its last element first, so 100 follows the dimensions directly and
    // 1 stands just before the closing bracket.
    EXPECT_THAT(file, AllOf(HasSubstr("({10,10}\366"
                                      "100\366"),
                            HasSubstr("\366"
                                      "1)\x11")));
}

// Undo works as a switch here: the first one takes back the matrix together with the shift of both
// regions, and the second one makes both again. The shift therefore has to belong to the same undo
// step as the edit that caused it.
TEST_F(tall_regions, the_regions_below_keep_their_distance_and_undo_puts_all_back) {
    click(at(sheet_point{200, 80}));
    type("below:1\n");
    click(at(home_position));
    type("m:");
    const std::vector<int> before = anchor_rows();
    // The name and the colon are typed before this is read, so undoing the matrix must lead back
    // to the begun definition and not to an empty page.
    const std::string body_before = body(1);

    run(command_code::matrix, "create 10 10");
    const std::vector<int> after = anchor_rows();
    ASSERT_GT(after[0], before[0]);
    EXPECT_EQ(after[1] - after[0], before[1] - before[0]);
    EXPECT_GE(region(1).bounds.top, 0);
    EXPECT_LT(region(1).bounds.bottom, region(2).bounds.top);

    run(command_code::undo);
    EXPECT_EQ(body(1), body_before);
    EXPECT_EQ(anchor_rows(), before);
    run(command_code::undo);
    EXPECT_EQ(anchor_rows(), after);
}

TEST_F(tall_regions, a_text_made_larger_on_the_first_line_comes_down_and_undo_puts_all_back) {
    click(at(sheet_point{200, 80}));
    type("below:1\n");
    click(at(home_position));
    type("\"Large");
    // The font command acts on the selection, so the whole word is selected first. The rows are
    // read only after that, which leaves the new size as the one change between before and after.
    press("Shift+Home");
    const std::vector<int> before = anchor_rows();

    run(command_code::apply_fontinfo, "fontID=99 family=no_change points=72 bold=2 italic=2 underline=2");
    const std::vector<int> after = anchor_rows();
    ASSERT_GT(after[0], before[0]);
    EXPECT_EQ(after[1] - after[0], before[1] - before[0]);
    EXPECT_TRUE(whole_region_in_view(region(1)));

    press("Alt+Backspace");
    EXPECT_EQ(anchor_rows(), before);
    EXPECT_TRUE(looks_freshly_painted());
    press("Alt+Backspace");
    EXPECT_EQ(anchor_rows(), after);
}

// Each entry starts at the home position on an empty page. The entry x:3 is the counterexample: it
// has room above its anchor, so its row must stay exactly that of the home position.
TEST_F(tall_regions, a_tall_vector_or_result_comes_down_too_and_one_that_fits_stays) {
    struct start {
        const char* keys;
        const char* matrix;
        bool moves;
    };
    constexpr start starts[] = {
        {"v:", "create 10 1", true},
        {"identity(10)=", nullptr, true},
        {"x:3", nullptr, false},
    };
    for (const auto& [keys, matrix, moves] : starts) {
        click(at(home_position));
        type(keys);
        if (matrix != nullptr) {
            run(command_code::matrix, matrix);
            fill_in_order(10);
        }
        EXPECT_GE(region(1).bounds.top, 0) << keys;
        EXPECT_EQ(region(1).bounds.anchor_row != home_position.row, moves) << keys;
        EXPECT_TRUE(whole_region_in_view(region(1))) << keys;
        EXPECT_TRUE(looks_freshly_painted()) << keys;
        // Ending the edit and deleting everything empties the page, so that region(1) is the newly
        // made region again in the next round.
        type("\n");
        run(command_code::select_all);
        press("Delete");
    }
}

// At row 200 there is room above the anchor for half of a ten-row matrix, so the row must be kept
// to the unit. This guards against lowering a region merely because it is tall.
TEST_F(tall_regions, a_matrix_lower_down_stays_where_it_was_made) {
    click(at(sheet_point{200, 40}));
    type("m:");
    run(command_code::matrix, "create 10 10");
    EXPECT_EQ(region(1).bounds.anchor_row, 200);
}

// The copied regions stand at rows 240 and 360, so the pasted ones have to be 120 apart. The
// region already on the sheet is at grid step 40, below both, and goes down by the same amount as
// the pasted vector.
TEST_F(tall_regions, a_region_pasted_at_the_top_comes_down_with_those_below) {
    click(at(sheet_point{240, 40}));
    type("m:");
    run(command_code::matrix, "create 10 1");
    fill_in_order(10);
    type("\n");
    click(at(sheet_point{360, 40}));
    type("below:1\n");
    // The copy is made before the other worksheet is opened, and its content is still there for
    // the paste afterwards.
    run_text_command("copy 1", true);

    open_worksheet(".SLVN 303020000 1 74 0 0\n.EQN 40 1 1 0\n{0:x}NAME:1\x11\n");
    click(at(home_position));
    run(command_code::paste);
    ASSERT_EQ(region_count(), 3);
    const int lowered = region(1).bounds.anchor_row - home_position.row;
    EXPECT_GT(lowered, 0);
    EXPECT_GE(region(1).bounds.top, 0);
    EXPECT_EQ(region(2).bounds.anchor_row - region(1).bounds.anchor_row, 360 - 240);
    EXPECT_EQ(region(3).bounds.anchor_row, 40 * grid_step_y + lowered);
    EXPECT_LT(region(1).bounds.bottom, region(2).bounds.top);
}

TEST_F(tall_regions, a_worksheet_read_with_a_region_above_the_top_shows_it_whole) {
    // A vector of ten rows on the first line, and a definition well below it.
    std::string vector = "{0:a}NAME:({10,1}";
    // The loop counts down because a file holds the elements last to first; the vector then reads
    // 1 to 10 from top to bottom.
    for (int row = 10; row >= 1; --row)
        vector += "\366" + std::to_string(row);
    const std::string file =
        ".SLVN 303020000 1 74 2 0\n.EQN 1 1 1 0\n" + vector + ")\x11\n.EQN 20 0 2 0\n{0:b}NAME:1\x11\n";
    open_worksheet(file);
    ASSERT_EQ(region_count(), 2);
    EXPECT_GE(region(1).bounds.top, 0);
    EXPECT_TRUE(whole_region_in_view(region(1)));
    // The second header says 20 steps from the first region, and that still holds after both came
    // down. Saving then writes a new first step and the same 20.
    EXPECT_EQ(region(2).bounds.anchor_row - region(1).bounds.anchor_row, 20 * grid_step_y);
    EXPECT_LT(region(1).bounds.bottom, region(2).bounds.top);
    EXPECT_TRUE(looks_freshly_painted());
    EXPECT_THAT(saved_row_steps(saved_text()), ElementsAre(region(1).bounds.anchor_row / grid_step_y, 20));
}

// Rows 2, then 5 above it, then 6 below that: the second is stored above the top of the page, in the first's column.
constexpr std::string_view stored_above_the_top_after_a_lower_one =
    ".SLVN 303020000 1 74 0 0\n.EQN 2 1 1 0\n{0:a}NAME:1\x11\n.EQN -5 0 2 0\n{0:b}NAME:2\x11\n"
    ".EQN 6 0 3 0\n{0:c}NAME:3\x11\n";

// With 8 units to a grid step the stored rows are 16, -24 and 24. The first region has room and
// stays at 16. The second shares its column, so it has to go below it, to 40, and takes the third
// along to 88, still 6 steps further on. Saved, that is 2, 3 and 6.
TEST_F(tall_regions, a_region_stored_above_the_top_after_a_lower_one_comes_down_past_it) {
    open_worksheet(stored_above_the_top_after_a_lower_one);
    ASSERT_EQ(region_count(), 3);
    EXPECT_EQ(region(1).bounds.anchor_row, home_position.row);
    EXPECT_GE(region(2).bounds.top, 0);
    EXPECT_LT(region(1).bounds.bottom, region(2).bounds.top);
    EXPECT_EQ(region(3).bounds.anchor_row - region(2).bounds.anchor_row, 6 * grid_step_y);
    EXPECT_TRUE(looks_freshly_painted());
    EXPECT_THAT(saved_row_steps(saved_text()), ElementsAre(2, 3, 6));
}

// Regions at rows 2, 2, 6 and 10 of the grid, and the crosshair in blank space on the top edge of the page.
class regions_below_the_top : public tall_regions {
protected:
    // Opening the sheet anew gives each round the same start, whatever the last edit did. The
    // ASSERT macros return from the function they stand in, so they end this helper and not the
    // test that calls it.
    void open_sheet_and_click_at_the_top() {
        open_worksheet(".SLVN 303020000 1 74 0 0\n.EQN 2 1 1 0\n{0:a}NAME:1\x11\n.EQN 0 20 2 0\n{0:b}NAME:2\x11\n"
                       ".EQN 4 -20 3 0\n{0:c}NAME:3\x11\n.EQN 4 0 4 0\n{0:d}NAME:4\x11\n");
        click(at(sheet_point{0, 256}));
        ASSERT_EQ(cross_row(), 0);
        ASSERT_THAT(anchor_rows(), ElementsAre(16, 16, 48, 80));
    }

    // In the Scratchpad, before the sheet is opened.
    void copy_a_tall_vector() {
        // Row 200 is far enough down for the vector to be made without moving. The copy outlasts
        // the opening of the sheet and is what the pasting entry inserts.
        click(at(sheet_point{200, 40}));
        run(command_code::matrix, "create 10 1");
        fill_in_order(10);
        type("\n");
        run_text_command("copy 1", true);
    }
};

struct edit_at_the_top {
    const char* name;
    // The fixture is passed in as an argument, so the lambdas in the tables need no capture.
    std::function<void(regions_below_the_top&)> make;
};

// While the new region exists, every other one must be below row 16, the row of the uppermost two.
// After undo they must be back at their exact rows, also in the saved file, where an equation left
// empty adds no step.
TEST_F(regions_below_the_top, a_region_made_at_the_top_and_undone_leaves_every_region_where_it_was) {
    const edit_at_the_top edits[] = {
        {"typing", [](regions_below_the_top& sheet) { sheet.type("x"); }},
        {"Ctrl+M", [](regions_below_the_top& sheet) { sheet.make_matrix("3", "3"); }},
        {"an insert command", [](regions_below_the_top& sheet) { sheet.run(command_code::insert_nth_derivative); }},
        {"a text", [](regions_below_the_top& sheet) { sheet.type("\"Text"); }},
    };
    for (const auto& [name, make] : edits) {
        open_sheet_and_click_at_the_top();
        make(*this);
        ASSERT_NE(editing.active_region, nullptr) << name;
        EXPECT_GE(editing.active_region->bounds.top, 0) << name;
        EXPECT_THAT(rows_of_the_others(), Each(Gt(16))) << name;
        press("Alt+Backspace");
        // The edited region is left out here because undo may leave an empty equation in the list.
        // All regions are compared only after the click that ends its editing.
        EXPECT_THAT(rows_of_the_others(), ElementsAre(16, 16, 48, 80)) << name;
        EXPECT_TRUE(looks_freshly_painted()) << name;
        EXPECT_THAT(saved_row_steps(saved_text()), ElementsAre(2, 0, 4, 4)) << name;
        // An equation that the undo left empty goes as soon as the user leaves it.
        click(at(sheet_point{160, 256}));
        EXPECT_THAT(anchor_rows(), ElementsAre(16, 16, 48, 80)) << name;
    }
}

// The rows in before are read after "m:" is typed, so they belong to the sheet with a definition
// begun and not to the sheet as opened. Three undos in a row must then give before, after and
// before again.
TEST_F(regions_below_the_top, undo_and_redo_of_a_change_at_the_top_move_the_regions_up_and_down_again) {
    const edit_at_the_top edits[] = {
        {"Ctrl+M", [](regions_below_the_top& sheet) { sheet.make_matrix("10", "1"); }},
        {"pasting", [](regions_below_the_top& sheet) { sheet.run(command_code::paste); }},
        {"an insert command", [](regions_below_the_top& sheet) { sheet.run(command_code::insert_nth_derivative); }},
        {"typing", [](regions_below_the_top& sheet) { sheet.type("/"); }},
    };
    copy_a_tall_vector();
    for (const auto& [name, make] : edits) {
        open_sheet_and_click_at_the_top();
        type("m:");
        const std::vector<int> before = anchor_rows();
        make(*this);
        const std::vector<int> after = anchor_rows();
        // The last region in the list stands for all that follow the edited one: if it has moved
        // down, the edit did reach above the page and the undo has something to reverse.
        ASSERT_GT(after.back(), before.back()) << name;
        press("Alt+Backspace");
        EXPECT_EQ(anchor_rows(), before) << name;
        press("Alt+Backspace");
        EXPECT_EQ(anchor_rows(), after) << name;
        press("Alt+Backspace");
        EXPECT_EQ(anchor_rows(), before) << name;
    }
}

// Regions beside and below two points of blank space: one on the top edge of the page, from which whatever is made
// reaches above the page and so comes down with every region after it, and one in the middle, where nothing moves.
class made_in_blank_space : public tall_regions {
protected:
    static constexpr sheet_point at_the_top{0, 256};
    static constexpr sheet_point in_the_middle{288, 256};

    // The steps add up to grid rows 2, 2, 15, 36, 36 and 49, which at 8 units each are the rows in
    // where_they_were. The check before the click proves that reading the sheet moved nothing.
    void open_sheet_and_click(sheet_point start) {
        open_worksheet(".SLVN 303020000 1 74 0 0\n.EQN 2 1 1 0\n{0:a}NAME:1\x11\n.EQN 0 49 2 0\n{0:b}NAME:2\x11\n"
                       ".EQN 13 -18 3 0\n{0:c}NAME:3\x11\n.EQN 21 -31 4 0\n{0:d}NAME:4\x11\n"
                       ".EQN 0 49 5 0\n{0:e}NAME:5\x11\n.EQN 13 -18 6 0\n{0:f}NAME:6\x11\n");
        ASSERT_EQ(anchor_rows(), where_they_were);
        click(at(start));
        ASSERT_EQ(cross_row(), start.row);
    }

    // What is being edited, "_" when it is empty; nothing in blank space.
    static std::string edited() {
        // Blank space gives an empty string and an empty equation gives "_", so the tests can tell
        // an equation that is gone from one that is merely emptied.
        return editing.active_region != nullptr ? brief_body(editing.active_region->data.equation()) : "";
    }

    // The saved file holds the regions of the sheet and no empty equation.
    void expect_saved_as_opened(const std::string& name) {
        const std::string file = saved_text();
        // An empty equation written to the file would show up twice: as a seventh step and as the
        // placeholder body looked for next.
        EXPECT_THAT(saved_row_steps(file), ElementsAre(2, 0, 13, 21, 0, 13)) << name;
        EXPECT_THAT(file, Not(HasSubstr("\n_n_u_l_l_\x11"))) << name;
    }

    const std::vector<int> where_they_were{16, 16, 120, 288, 288, 392};
};

struct new_equation {
    const char* name;
    std::function<void(made_in_blank_space&)> make;
};

const new_equation new_equations[] = {
    {"a 10 by 2 matrix", [](made_in_blank_space& sheet) { sheet.make_matrix("10", "2"); }},
    {"a summation", [](made_in_blank_space& sheet) { sheet.press("Ctrl+Shift+4"); }},
    {"an integral", [](made_in_blank_space& sheet) { sheet.type("&"); }},
    {"a root", [](made_in_blank_space& sheet) { sheet.type("\\"); }},
};

// Each kind of equation is made at both points. At the top all other regions must have moved down,
// in the middle none may have, and undo has to lead back to the same rows in both cases.
TEST_F(made_in_blank_space, undo_empties_a_new_equation_and_a_second_undo_brings_it_back_as_it_was_made) {
    for (const sheet_point start : {at_the_top, in_the_middle}) {
        for (const auto& [what, make] : new_equations) {
            const std::string name = what + std::string(start == at_the_top ? " at the top" : " in the middle");
            open_sheet_and_click(start);
            make(*this);
            const std::vector<int> made = anchor_rows();
            const std::string made_body = edited();
            // A placeholder in the body shows that the key or dialog did insert its structure, so
            // the comparisons after undo are not made on an equation that was empty from the
            // start.
            ASSERT_THAT(made_body, HasSubstr("_")) << name;
            if (start == at_the_top)
                ASSERT_THAT(rows_of_the_others(), Pointwise(Gt(), where_they_were)) << name;
            else
                ASSERT_EQ(rows_of_the_others(), where_they_were) << name;

            press("Alt+Backspace");
            EXPECT_EQ(rows_of_the_others(), where_they_were) << name;
            EXPECT_EQ(edited(), "_") << name;
            // The emptied equation itself must also return to the row that was clicked. Otherwise
            // the next thing typed in it would appear lower than where the user began.
            EXPECT_EQ(editing.active_region->bounds.anchor_row, start.row) << name;
            expect_saved_as_opened(name);

            press("Alt+Backspace");
            EXPECT_EQ(anchor_rows(), made) << name;
            EXPECT_EQ(edited(), made_body) << name;
            // Once the equation is back it is saved like any other, which makes seven steps
            // instead of six.
            EXPECT_EQ(saved_row_steps(saved_text()).size(), where_they_were.size() + 1) << name;

            press("Alt+Backspace");
            EXPECT_EQ(rows_of_the_others(), where_they_were) << name;
            EXPECT_EQ(edited(), "_") << name;

            click(at(sheet_point{200, 100}));
            EXPECT_EQ(anchor_rows(), where_they_were) << name;
            EXPECT_TRUE(looks_freshly_painted()) << name;
            expect_saved_as_opened(name);
        }
    }
}

// The empty equation is kept only while it is edited, whichever way its editing then ends.
TEST_F(made_in_blank_space, an_equation_that_undo_left_empty_goes_when_its_editing_ends) {
    struct way_out {
        const char* name;
        std::function<void(made_in_blank_space&)> leave;
    };
    const way_out ways[] = {
        {"a click in blank space",
         [](made_in_blank_space& sheet) {
             sheet.click(at(sheet_point{200, 100}));
         }},
        {"a click on a region",
         [](made_in_blank_space& sheet) {
             sheet.click(at(sheet_point{120, 260}));
         }},
        {"Enter", [](made_in_blank_space& sheet) { sheet.press("Enter"); }},
        {"Page Down", [](made_in_blank_space& sheet) { sheet.press("PgDown"); }},
        {"Ctrl+Home", [](made_in_blank_space& sheet) { sheet.press("Ctrl+Home"); }},
    };
    // The equation is made at the top, where it moved the others, so each way out is also checked
    // for leaving them at their original rows. A click on a region starts editing that one, which
    // is why the body need only differ from "_".
    for (const auto& [name, leave] : ways) {
        open_sheet_and_click(at_the_top);
        make_matrix("10", "2");
        press("Alt+Backspace");
        ASSERT_EQ(edited(), "_") << name;
        leave(*this);
        EXPECT_EQ(anchor_rows(), where_they_were) << name;
        EXPECT_NE(edited(), "_") << name;
        expect_saved_as_opened(name);
    }
}

// Looking at another window does not end the editing: back again, Undo still brings the equation back.
TEST_F(made_in_blank_space, an_equation_that_undo_left_empty_is_kept_while_another_window_is_used) {
    open_sheet_and_click(at_the_top);
    // The window has to be remembered before the second worksheet is opened, because
    // document_window() follows the window in use.
    platform::window& first = document_window();
    type("\\");
    const std::vector<int> made = anchor_rows();
    press("Alt+Backspace");
    open_worksheet(".SLVN 303020000 1 74 0 0\n", "other.swd");
    activate_document_window(first);
    EXPECT_EQ(rows_of_the_others(), where_they_were);
    expect_saved_as_opened("back again");
    press("Alt+Backspace");
    EXPECT_EQ(anchor_rows(), made);
}

// A vector made below a plot that stands at the top of the page comes down into sight beside it; typing in it then
// widens it onto the plot, which is listed before it. It stays where it came down, as an equation edited anywhere else
// on the page does, and so does the region after it.
TEST_F(tall_regions, a_region_brought_down_beside_an_earlier_one_stays_there_as_it_widens_onto_it) {
    open_worksheet(plot_sheet().plot(0, 30, "1", "1").equation(30, 1, "d:4").text());
    // This is a copy, so the later overlap checks use the plot's place as it was before the vector
    // was made.
    const box plot = region(1).bounds;
    click(at(sheet_point{16, 0}));
    type("x:");
    run(command_code::matrix, "create 10 1");
    const std::vector<int> brought_down = anchor_rows();
    ASSERT_GT(brought_down[1], 16);
    ASSERT_FALSE(boxes_overlap(region(2).bounds, plot));
    for (int term = 0; term < 30; ++term)
        type("1+");
    EXPECT_TRUE(boxes_overlap(region(2).bounds, plot));
    EXPECT_EQ(anchor_rows(), brought_down);
    for (int term = 0; term < 30; ++term)
        press("Backspace");
    EXPECT_EQ(anchor_rows(), brought_down);
}

// A worksheet of its own, and a section of a book that the reader edits.
class tall_regions_in_documents : public program {
protected:
    // The point is in window coordinates already. Tab follows every value here, the last one
    // included.
    void make_vector_on_the_first_line(platform::point first_line) {
        click(first_line);
        type("v:");
        post_command(command_code::matrix, "create 10 1");
        for (int value = 1; value <= 10; ++value)
            type(std::to_string(value) + "\t");
    }
};

TEST_F(tall_regions_in_documents, a_worksheet_window_shows_a_tall_vector_made_on_its_first_line) {
    open_worksheet(".SLVN 303020000 1 74 0 0\n");
    make_vector_on_the_first_line(at(home_position));
    EXPECT_GE(region(1).bounds.top, 0);
    EXPECT_TRUE(whole_region_in_view(region(1)));
}

TEST_F(tall_regions_in_documents, a_book_section_takes_its_regions_down_with_one_made_at_its_top) {
    write_demo_book(home());
    drop_files({home().path("demo/waves.swd")});
    const std::vector<int> before = anchor_rows();
    click({300, 20});
    // The row is read before the vector is made, because the vector comes down and its anchor no
    // longer tells where it began.
    const int made_at = cross_row();
    make_vector_on_the_first_line({300, 20});
    const region_record& made = *editing.active_region;
    EXPECT_GE(made.bounds.top, 0);
    EXPECT_TRUE(whole_region_in_view(made));

    // Those after it in the list go down as far as it did; the heading beside it stays.
    const int lowered = made.bounds.anchor_row - made_at;
    EXPECT_GT(lowered, 0);
    std::vector<int> now;
    for (const region_record& each : regions_of(this_document)) {
        // Taking the shift off every region listed after the new one must give back the rows from
        // before. A region listed earlier is compared as it is, so it fails the test if it moved
        // at all. The new region is skipped since before has no row for it.
        if (&each != &made)
            now.push_back(each.bounds.anchor_row - (region_precedes(&made, &each) ? lowered : 0));
        EXPECT_TRUE(&each == &made || !boxes_overlap(each.bounds, made.bounds));
    }
    EXPECT_EQ(now, before);
}

} // namespace
} // namespace solvane::test
