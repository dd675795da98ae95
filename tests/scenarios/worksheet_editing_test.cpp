// Selecting, moving, deleting and pasting regions, and getting about in a worksheet.

#include "core/commands/command_queue.h"
#include "core/commands/text_command.h"
#include "core/documents/document.h"
#include "core/documents/view.h"
#include "core/files/region_buffer.h"
#include "core/regions/active_region.h"
#include "core/regions/marked_regions.h"
#include "core/regions/region_list.h"
#include "support/fixtures.h"
#include "support/worksheet_view.h"

namespace solvane::test {
namespace {

using namespace ::testing;

// Drives a worksheet by clicks, drags, keys and posted commands, then checks the places, results,
// marks and status messages that follow. Regions are numbered from 1 in list order, which follows
// their rows, so a region that is moved, pasted or inserted can change the numbers of others.
// anchors() reads the same list from index 0. inside() gives a point a little within a region, for
// clicking it or as a grip for dragging. The fixtures lay out the starting regions, and each test
// depends on the order of its steps.
platform::point inside(int number) {
    const box bounds = doc_to_window(region(number).bounds);
    return {bounds.left + 3, bounds.anchor_row - 3};
}

// The points are row first, while clicks are column first: a click at {16, 40} gives the anchor
// {40, 16}.
std::vector<sheet_point> anchors() {
    std::vector<sheet_point> points;
    for (const region_record& each : regions_of(this_document))
        points.push_back(anchor_point(each.bounds));
    return points;
}

// a:=3 at row 40, a:=4 at row 80, a= at row 120.
class three_regions : public scratchpad {
protected:
    // The order of rows matters: the evaluation at row 120 takes the definition nearest above it,
    // so it shows 4 and not 3.
    three_regions() {
        type_at({16, 40}, "a:3\n");
        type_at({40, 80}, "a:4\n");
        type_at({16, 120}, "a=\n");
    }

    void type_at(platform::point place, std::string_view keys) {
        click(place);
        type(keys);
    }

    // The band runs from column 200 back to column 4, across all three regions' columns, so the
    // rows alone decide: 72 to 88 takes just the region at row 80.
    void select_rows(int top, int bottom) { drag({200, top}, {4, bottom}); }

    const std::vector<sheet_point> places{{40, 16}, {80, 40}, {120, 16}};
};

TEST_F(three_regions, enter_leads_from_an_equation_into_the_region_that_lies_below) {
    type_at({16, 240}, "b:1\n");
    // Measures how far Enter moves the crosshair down. Starting c that far above row 240 makes
    // Enter land on b, which is region 5 because c, higher up, has become region 4.
    const int drop = cross_row() - 240;
    type_at({16, 240 - drop}, "c:1\n");
    EXPECT_EQ(editing.active_region, &region(5));
}

TEST_F(three_regions, deleted_regions_come_back_in_place_once) {
    select_rows(24, 88);
    press("Delete");
    EXPECT_EQ(region_count(), 1);
    // Both definitions are gone, so the evaluation is now region 1 and has no value for a.
    EXPECT_EQ(shown_error(1), "undefined");

    post_command(command_code::undo);
    EXPECT_EQ(anchors(), places);
    EXPECT_EQ(shown_result(3), "4");
    // The first undo has used up what was deleted, so the second has nothing to bring back and
    // must not add the regions again.
    post_command(command_code::undo);
    EXPECT_EQ(status(), "Must be editing an expression.");
}

TEST_F(three_regions, moving_a_definition_recalculates_what_used_it_at_either_place) {
    select_rows(72, 88);
    const platform::point grip = inside(2);
    // Moves go in steps of 8: 17 across and 81 down become 16 and 80, from row 80, column 40 to
    // row 160, column 56. The definition now lies below the evaluation, which falls back to the 3
    // and becomes region 2.
    drag(grip, {grip.x + 17, grip.y + 81});
    EXPECT_THAT(anchors(), ElementsAre(places[0], places[2], sheet_point{160, 56}));
    EXPECT_EQ(shown_result(2), "3");
    EXPECT_THAT(marked_regions(), ElementsAre(&region(3)));

    // The grip still holds the position from before the first move, so its y takes the region back
    // to row 80, above the evaluation.
    drag(inside(3), {1, grip.y});
    EXPECT_EQ(anchors()[1], (sheet_point{80, 8})); // stopped at the page's left edge
    EXPECT_EQ(shown_result(3), "4");
}

TEST_F(three_regions, selecting_and_dragging_leave_no_marks_behind) {
    type_at({120, 104}, "\"Away");
    click({240, 200});
    const platform::image before = document_image();
    select_rows(24, 136);
    const platform::point grip = inside(1);
    // Two pixels are less than a step, so the regions stay put and only the marks drawn on the way
    // could change the picture.
    drag(grip, {grip.x + 2, grip.y + 2});
    // The same place as before the first picture, so the crosshair is alike in both.
    click({240, 200});
    EXPECT_TRUE(document_image() == before);
}

TEST_F(three_regions, shift_toggles_one_region_and_ctrl_selects_a_run) {
    click(inside(1), {.shift = true});
    // The run goes from region 1, marked just before, to region 3 and takes in region 2 between
    // them.
    click(inside(3), {.control = true});
    EXPECT_THAT(marked_regions(), SizeIs(3));
    click(inside(1), {.shift = true});
    EXPECT_THAT(marked_regions(), ElementsAre(&region(2), &region(3)));
}

TEST_F(three_regions, cut_regions_are_pasted_at_the_crosshair_with_their_distances) {
    select_rows(72, 136);
    post_command(command_code::cut);
    EXPECT_EQ(region_count(), 1);
    click({8, 200});
    // The cut regions were 40 rows and -24 columns apart. With the first at the crosshair's column
    // 8 the second would be at -16, so both shift by 16, to columns 24 and 0.
    post_command(command_code::paste);
    // Pushed right, so that the second one stays on the sheet.
    EXPECT_THAT(anchors(), ElementsAre(places[0], sheet_point{200, 24}, sheet_point{240, 0}));
    EXPECT_THAT(marked_regions(), SizeIs(2));
    EXPECT_EQ(shown_result(3), "4");
}

TEST_F(three_regions, a_delete_of_nothing_does_not_make_the_next_cut_skip_the_clipboard) {
    post_command(command_code::clear_regions);
    type_at({160, 200}, "1+27");
    // This cuts from the expression being typed, and the paste must put the same piece back for
    // the sum to be 28. If the empty delete left its mark on the next cut, there would be nothing
    // to paste.
    post_command(command_code::cut);
    post_command(command_code::paste);
    type("=\n");
    EXPECT_EQ(shown_result(4), "28");
}

TEST_F(three_regions, aligning_asks_before_it_makes_regions_overlap) {
    post_command(command_code::select_all);
    // One shared row would bring the regions over each other, so the command asks, and the refusal
    // must leave them all in place. One shared column keeps rows 40, 80 and 120 apart.
    answer_box(platform::answer::no);
    post_command(command_code::align_horz);
    EXPECT_EQ(anchors(), places);

    post_command(command_code::align_vert);
    EXPECT_THAT(anchors(), Each(Field(&sheet_point::column, 32)));
    EXPECT_THAT(marked_regions(), SizeIs(3));
}

TEST_F(three_regions, lines_are_inserted_and_deleted_below_the_crosshair) {
    click({200, 56});
    // A line is 8 rows, so three of them move rows 80 and 120 to 104 and 144, while row 40 lies
    // above the crosshair and stays. Seven deleted lines would take 104 to 48, above the
    // crosshair's 56. Without a number one line goes, from 104 to 96.
    run_text_command("insertline 3", true);
    EXPECT_THAT(anchors(), ElementsAre(places[0], sheet_point{104, 40}, sheet_point{144, 16}));
    run_text_command("deleteline 7", true); // would lift a region above the crosshair
    run_text_command("deleteline 0", true);
    EXPECT_EQ(anchors()[1].row, 104);
    run_text_command("deleteline", true);
    EXPECT_EQ(anchors()[1].row, 96);
}

TEST_F(three_regions, copy_with_an_argument_copies_every_region_and_leaves_none_marked) {
    click({200, 200});
    run_text_command("copy 1", true);
    EXPECT_THAT(marked_regions(), IsEmpty());

    open_worksheet(".SLVN 303020000 1 74 0 0\n"); // as an empty worksheet is saved
    // Where the first region was anchored, so the paste gives the same places as in the old
    // document.
    click({16, 40});
    post_command(command_code::paste);
    EXPECT_EQ(anchors(), places);
}

TEST_F(three_regions, home_and_end_go_from_region_to_region) {
    press("Ctrl+Home");
    EXPECT_EQ(document_at().cross, places[0]);
    // From the first region, End goes to the second and then the third, and Home back to the
    // second.
    press("End End Home");
    EXPECT_EQ(document_at().cross, places[1]);
    type("x");
    EXPECT_EQ(status(), "Too close to a region");
}

TEST_F(three_regions, each_document_keeps_its_own_editing_state) {
    // Left unfinished on purpose: when this document is activated again, a= has to continue the
    // same expression. The a defined as 4 then gives 1+a, which is 5.
    type_at({160, 200}, "1+");
    const int first = current_document();
    open_worksheet(".SLVN 303020000 1 74 1 0\n.EQN 2 1 1 0\n2={0}?_n_u_l_l_\x11\n");
    EXPECT_TRUE(in_blank_space());
    post_command(command_code::activatewin, std::to_string(first));
    for (const char key : std::string_view("a="))
        post_command(typed_character(key));
    post_command(command_code::key_enter);
    EXPECT_EQ(shown_result(4), "5");
}

TEST_F(scratchpad, a_selected_text_is_wrapped_again_when_its_right_border_is_dragged) {
    click({16, 40});
    type("\"several words in a row");
    const box wide = region(1).bounds;
    drag({300, 100}, {4, 24});
    // The border is dragged 59 to the left, which comes to 56 in steps of 8. The narrower text
    // needs more lines, so its bottom moves down.
    drag({wide.right - 1, 38}, {wide.right - 60, 38});
    EXPECT_LE(region(1).bounds.right, wide.right - 56);
    EXPECT_GT(region(1).bounds.bottom, wide.bottom);
}

TEST_F(three_regions, two_mark_commands_select_all_between_their_regions) {
    for (const int number : {1, 3}) {
        // Each round starts from an empty place, then goes to the first region and on by End, not
        // at all for region 1 and twice for region 3.
        post_command(command_code::go_to, "200 200");
        press("Ctrl+Home");
        for (int step = 1; step < number; ++step)
            press("End");
        press("Enter");
        post_command(command_code::markreg);
    }
    EXPECT_THAT(marked_regions(), SizeIs(3));
}

TEST_F(scratchpad, a_stored_equation_pasted_at_the_cursor_keeps_its_meaning) {
    type("10-");
    // A definition cannot stand as an operand, so it is refused and the typed 10- must be left as
    // it was.
    EXPECT_FALSE(paste_equation_text(".EQN 0 0 0 0\n{0:a}NAME:3\x11"));
    // The pasted part stays one operand: 10-(4-1) is 7, where the bare characters would give 5.
    EXPECT_TRUE(paste_equation_text(".EQN 0 0 0 0\n4-1\x11"));
    type("=\n");
    EXPECT_EQ(shown_result(1), "7");

    type("2*5");
    // The 5 at the cursor fills the empty left operand, so the result is 2*(5+1), which is 12, and
    // not 2*5+1.
    EXPECT_TRUE(paste_equation_text(".PAST 303020000 0 0 0 0\n.EQN 0 0 0 0\n_n_u_l_l_+1\x11"));
    type("=\n");
    EXPECT_EQ(shown_result(2), "12");
}

TEST_F(scratchpad, text_is_not_edited_below_full_size_and_a_wild_zoom_is_ignored) {
    // Only 75 is accepted. The other two leave the zoom as it is instead of being brought into
    // range.
    for (const char* line : {"zoom 75", "zoom 0", "zoom 401"})
        run_text_command(line, true);
    EXPECT_EQ(doc_zoom(this_document), 75);
    type("\"");
    EXPECT_EQ(status(), "Cannot edit text at this zoom factor.");
    EXPECT_EQ(region_count(), 0);
}

TEST_F(scratchpad, no_command_line_takes_the_document_away_from_its_window) {
    const std::string scratchpad_slot = std::to_string(current_document());
    open_worksheet(".SLVN 303020000 1 74 0 0\n");
    const int sheet_slot = current_document();
    for (const std::string& line :
         std::vector<std::string>{"hideshadow 7", "hideshadow 10", "hideshadow", "hideshadow " + scratchpad_slot,
                                  "reinit_win 10", "newwin", "closewin", "activatewin " + scratchpad_slot}) {
        run_text_command(line, true);
        EXPECT_EQ(current_document(), sheet_slot) << line;
    }
    EXPECT_THAT(take_boxes(), AllOf(SizeIs(3), Each(Eq("Unrecognized command"))));
    // Two slots are in use, the Scratchpad's and the sheet's, so none of the lines has opened or
    // closed a document.
    EXPECT_EQ(count_free_doc_slots(), window_slot_count - 2);
    type("1+2=\n");
    EXPECT_EQ(shown_result(1), "3");
}

TEST_F(scratchpad, tab_always_moves_the_crosshair) {
    for (int stop = 0; stop < 12; ++stop) {
        const int column = cross_col();
        press("Tab");
        ASSERT_GT(cross_col(), column);
    }
    for (int column = cross_col(); column > 0; column = cross_col()) {
        press("Shift+Tab");
        // A failed assertion leaves the test, so a Shift+Tab that does not move cannot keep this
        // loop running for ever.
        ASSERT_LT(cross_col(), column);
    }
}

// Enter below an equation just above the editable limit cannot go far enough down: the crosshair stops within the
// line below it, where a new equation would cover the old one.
TEST_F(scratchpad, a_line_typed_too_close_to_the_one_above_is_refused) {
    // Row -1 makes the first press happen; the loop ends when Down no longer changes the row,
    // which is the lowest the crosshair can go.
    for (int row = -1; row != cross_row();) {
        row = cross_row();
        press("Down");
    }
    press("Up");
    press("Up");
    type("b:2\nc:3");
    EXPECT_EQ(status(), "Too close to a region");
    EXPECT_EQ(region_count(), 1);
}

TEST_F(scratchpad, command_names_match_by_unique_prefix_in_any_case) {
    EXPECT_EQ(parse_text_command(" CALC")->code, command_code::calculate);
    EXPECT_EQ(parse_text_command("clear")->code, command_code::clear);
    EXPECT_EQ(parse_text_command("mousepick  10 20")->text, "10 20");
    // A blank line is not an error: it gives a command of its own and no box, as the list of two
    // boxes below confirms.
    EXPECT_EQ(parse_text_command("  ")->code, command_code::book_region_to_transfer);
    for (const char* line : {"select", "frobnicate"})
        EXPECT_FALSE(parse_text_command(line));
    EXPECT_THAT(take_boxes(), ElementsAre("Ambiguous command", "Unrecognized command"));
}

void run_every_named_command() {
    for (std::size_t index = 0; index < command_name_table().size(); ++index) {
        // The codes run downwards from -1, so index 0 is -1 and index 4 is -5. The table has to
        // keep the order of the enumeration.
        const auto code = static_cast<command_code>(-static_cast<int>(index + 1));
        if (code == command_code::newwin || code == command_code::closewin)
            continue; // only windows send these
        for (const char* text : {"", "1", "x y", "2147483647 -2147483648 2147483647 2147483647 2147483647"})
            post_command(code, text);
    }
}

TEST_F(program, every_named_command_copes_with_any_argument_with_and_without_a_document) {
    run_every_named_command();
    open_worksheet(".SLVN 303020000 1 74 1 0\n.EQN 2 1 1 0\n2={0}?_n_u_l_l_\x11\n");
    run_every_named_command();
    // A sheet opened after all those commands must still calculate, which shows that they left the
    // program usable.
    open_worksheet(".SLVN 303020000 1 74 1 0\n.EQN 2 1 1 0\n2+3={0}?_n_u_l_l_\x11\n");
    EXPECT_EQ(shown_result(1), "5");
}

TEST_F(program, adjacent_redraws_are_united_only_within_one_window) {
    queue_command(command_code::redraw, "0 10 10 20 20");
    queue_command(command_code::redraw, "0 0 15 12 40");
    queue_command(command_code::redraw, "1 0 0 5 5");
    // After the window number come top, left, bottom and right. The union takes the smaller of the
    // first two and the larger of the last two: 0, 10, 20, 40.
    EXPECT_EQ(take_command()->text, "0 0 10 20 40");
    EXPECT_EQ(take_command()->text, "1 0 0 5 5");
    EXPECT_FALSE(take_command());
}

// The document of the Scratchpad stands in for a book's section.
class author_regions : public scratchpad {
protected:
    // Rows in a record count from the region before, in steps of 8: 5, 5 and 10 give 40, 80 and
    // 160. The reader's own c at row 120 therefore becomes region 3 and the last one from the file
    // region 4.
    author_regions() {
        set_doc_kind(this_document, document_kind::book);
        post_command(command_code::load, home().write("section.swd", ".SLVN 303020000 1 74 3 0\n"
                                                                     ".EQN 5 2 1 8\n{0:a}NAME:3\x11\n"
                                                                     ".EQN 5 0 2 0\n{0:a}NAME+1\x11\n"
                                                                     ".EQN 10 0 3 2\n{0:b}NAME:3\x11\n"));
        click({16, 120});
        type("c:1\n");
    }

    // Runs before the base class is torn down, so that the base finds an ordinary worksheet again.
    ~author_regions() override { set_doc_kind(this_document, document_kind::worksheet); }
};

TEST_F(author_regions, locks_refuse_keys) {
    click({region(1).bounds.right - 3, 37});
    type("1");
    EXPECT_EQ(status(), "No edits allowed on the right side of the equation.");
    for (const int number : {2, 4}) {
        click(inside(number));
        type("x");
        EXPECT_EQ(status(), " No edits allowed here.");
    }
}

TEST_F(author_regions, only_the_readers_regions_are_deleted_and_brought_back) {
    post_command(command_code::select_all);
    press("Delete");
    // Just the typed region goes; the three loaded from the section stay, although all were
    // selected.
    EXPECT_EQ(region_count(), 3);
    post_command(command_code::undo);
    EXPECT_THAT(anchors(),
                ElementsAre(sheet_point{40, 16}, sheet_point{80, 16}, sheet_point{120, 16}, sheet_point{160, 16}));
}

} // namespace
} // namespace solvane::test
