// Opening and saving worksheets and configuration files.

#include "core/base/lzss.h"
#include "core/commands/command_queue.h"
#include "core/commands/document_commands.h"
#include "core/documents/document.h"
#include "core/files/data_files.h"
#include "core/regions/region_list.h"
#include "eval/values/builtin_variables.h"
#include "support/event_turns.h"
#include "support/failing_write.h"
#include "support/fixtures.h"

namespace solvane::test {
namespace {

using namespace ::testing;

// Opens, saves and inserts worksheets and configuration files, whole and damaged, and checks the
// regions, settings, message boxes and bytes written. The texts are put together from a first line
// and a few records, so a test can add one faulty or unusual record and see what survives.
// open_worksheet() opens a document for a text, while load() reads one into the current document.
// Boxes are collected as they come up, and take_boxes() is then compared with the exact list
// expected, so an extra message fails too.
const std::string header = ".SLVN 303020000 1 74 2 0\n";
// The first two numbers are the distance from the region before in steps of 8, row and then
// column: 2 and 1 give row 16, column 8, and the evaluation's 3 and 0 lead on to row 40, column 8.
// The third is the region's id.
const std::string definition = ".EQN 2 1 1 0\n{0:a}NAME:3\x11\n";
const std::string evaluation = ".EQN 3 0 2 0\n{0:a}NAME={0}?_n_u_l_l_\x11\n";
// Strings at this level are initialised in the order they are written, so this one has to follow
// the three it joins.
const std::string sheet = header + definition + evaluation;

// Being in the unnamed namespace, it does not clash with the function of the same name in
// worksheet_editing_test.cpp.
std::vector<sheet_point> anchors() {
    std::vector<sheet_point> points;
    for (const region_record& region : regions_of(this_document))
        points.push_back(anchor_point(region.bounds));
    return points;
}

class worksheet_file : public program {
protected:
    // Into a document that stays open whatever the file holds.
    void load(const std::string& text) {
        // Without this there would be no document to ask for its regions after a file that is
        // refused. Later calls load over the one already open.
        if (current_document() == no_document)
            open_worksheet(header, "empty.swd");
        post_command(command_code::load, home().write("loaded.swd", text));
    }
};

TEST_F(worksheet_file, opens_plain_or_compressed_and_is_saved_unchanged) {
    for (const std::string& bytes : {sheet, ".SWDCOMPRESSION" + lzss_encode(sheet)}) {
        open_worksheet(bytes);
        EXPECT_THAT(anchors(), ElementsAre(sheet_point{16, 8}, sheet_point{40, 8}));
        EXPECT_EQ(shown_result(2), "3");
        // Reading must not count as editing, or a sheet just opened would be taken for changed.
        EXPECT_TRUE(doc_unchanged(this_document));
        EXPECT_THAT(saved_text(),
                    AllOf(StartsWith(header), EndsWith(definition + evaluation),
                          HasSubstr("\n.CMD SET TOL 0.001000000000000\n"), HasSubstr("\n.CMD UNITS U=1\n"),
                          HasSubstr("\n.CMD DEFINE_FONTSTYLE fontID=1 family=Times^New^Roman points=10 bold=0"),
                          Not(HasSubstr("DEFINE_FONTSTYLE fontID=3 "))));
    }
    EXPECT_THAT(take_boxes(), IsEmpty());
}

// A worksheet is written with CR LF line ends, so what it was read from comes back byte for byte.
TEST_F(worksheet_file, the_regions_of_a_file_with_cr_lf_line_ends_are_saved_byte_for_byte) {
    const std::string regions = ".EQN 2 1 1 0\r\n{0:a}NAME:3\x11\r\n.EQN 3 0 2 0\r\n{0:a}NAME={0}?_n_u_l_l_\x11\r\n";
    const std::string first_line = ".SLVN 303020000 1 74 2 0\r\n";
    open_worksheet(first_line + regions);
    EXPECT_EQ(shown_result(2), "3");
    post_command(command_code::save, "-1 " + home().path("copy.swd"));
    // The settings are written between the first line and the regions, so the start and the end
    // are compared and not the whole file.
    EXPECT_THAT(home().read("copy.swd"),
                AllOf(StartsWith(first_line + ".CMD "), EndsWith(".CMD UNITS U=1\r\n"
                                                                 ".CMD DIMENSIONS_ANALYSIS 0 0\r\n" +
                                                                 regions)));
}

TEST_F(worksheet_file, damage_is_reported_once_and_what_can_be_read_stays) {
    struct damage {
        std::string text;
        std::string box;
        int regions;
    };
    const std::string bad_equation = ".EQN 1 0 0 0\n{0:a\n";
    // A record with too few numbers, or a row too large to hold, ends the reading: the evaluation
    // after the short one is lost and one region remains. An equation whose text is faulty is
    // merely left out, so two of them still leave both good regions, with a single box. An older
    // version number gives a notice and is read, a newer one is refused.
    for (const damage& test : std::vector<damage>{
             {"", "Is not a Solvane document.", 0},
             {".slvn 303020000 1 74 2 0\n" + definition, "Is not a Solvane document.", 0},
             {".SLVN 304000000 1 74 2 0\n" + definition, "This version of Solvane can't read this document.", 0},
             {".SLVN 30002 1 74 2 0\n" + definition, "Document created with earlier version of Solvane.", 1},
             {".SWD 20000 1 74\n.TXT 1 0 0 0\nx1,1,0,0\n" + definition,
              "Document created with earlier version of Solvane.", 1},
             {header + definition + ".EQN 3 0\n1\x11\n" + evaluation, "Invalid document file", 1},
             {header + definition + ".EQN 2147483647 0 2 0\n1\x11\n", "Invalid document file", 1},
             {header + definition + bad_equation + bad_equation + evaluation, "Invalid document file", 2},
             {header + definition + ".EQN 1 0 0 0\n4={0}?1;3\x11\n" + evaluation, "Invalid document file", 2},
             {sheet + ".CMD SET TOL nan\n", "Unknown variable TOL nan", 2},
             {sheet + ".CMD SET ORIGIN 1e999\n", "Unknown variable ORIGIN 1e999", 2},
             {sheet + ".CMD SET TOL 0.01 FOO 3\n", "Unknown variable FOO 3", 2},
         }) {
        load(test.text);
        EXPECT_THAT(take_boxes(), ElementsAre(test.box)) << test.text;
        EXPECT_EQ(region_count(), test.regions) << test.text;
    }
    // From the last case: TOL 0.01 stands before the unknown FOO on the same line and has taken
    // effect although the line was reported.
    EXPECT_THAT(saved_text(), HasSubstr(".CMD SET TOL 0.010000000000000\n"));
}

// The box waits for the user, and the program with it: nothing is left to do until it is answered, and then what was
// read is painted once.
TEST_F(worksheet_file, a_box_about_damage_leaves_the_program_at_rest_until_it_is_answered) {
    const std::string readable = header + definition;
    open_worksheet(readable, "loaded.swd");
    const platform::image undamaged = document_image();
    post_command(command_code::closewin, "0");
    constexpr int enough_turns = 1000;
    std::vector<bool> rested;
    platform::set_message_box_responder([&](const platform::message_box& /*box*/) {
        // Runs while the box is open, and notes whether the program runs out of work within the
        // given turns. A repaint that kept asking for another would make this false.
        rested.push_back(settles_within(enough_turns));
        return platform::answer::ok;
    });
    open_worksheet(readable + ".PQR 2 1 2 0\n" + evaluation, "loaded.swd");
    EXPECT_THAT(rested, ElementsAre(true));
    // The unknown record ends the reading, so the evaluation behind it is dropped and the picture
    // must equal that of the definition alone.
    EXPECT_EQ(region_count(), 1);
    EXPECT_EQ(document_image().pixels, undamaged.pixels);
}

TEST_F(worksheet_file, stray_records_do_no_harm) {
    load(header +
         ".ATT\n.GOTO x\n.ATT_END\n.CMD\nnoise\n.CMD UNITS U=9\n.CMD DEFINE_FONTSTYLE_NAME fontID=99 name=x\n" +
         definition + ".NEW 3 0 2 0\nCg a10.0,10.0,9\n{\\rtf1\\ansi words}\n");
    EXPECT_THAT(take_boxes(), IsEmpty());
    // The unit system 9 is ignored and stays 1, and the .NEW record is read as a text and written
    // back as .TXT.
    EXPECT_THAT(saved_text(), AllOf(HasSubstr("UNITS U=1"), HasSubstr(".TXT 3 0 2 0\n"), HasSubstr("words")));
}

// Binary data of a picture, as other programs paste it, counts for nothing in a worksheet's text, which is read by its
// lines: a count there does not take the records that follow.
TEST_F(worksheet_file, a_text_record_holds_no_binary_data) {
    // Taken at its word, the count of 100 would run past the end of this text and through both
    // equations, which together with the rest of the record are shorter than that.
    load(header + ".TXT 1 1 3 0\nCg a30.0,30.0,20\n{\\rtf1 before{\\pict\\bin100 xx} after}\n" + definition +
         evaluation);
    EXPECT_THAT(take_boxes(), IsEmpty());
    EXPECT_EQ(region_count(), 3);
    EXPECT_THAT(saved_text(), AllOf(HasSubstr("before after"), EndsWith(definition + evaluation)));
}

TEST_F(worksheet_file, opening_a_file_runs_nothing_but_settings) {
    open_worksheet(sheet + ".CMD conf x.swc\n.CMD closewin\n");
    EXPECT_THAT(take_boxes(), ElementsAre("Unrecognized command", "Unrecognized command"));
    // Reading a file that does not exist gives an empty string, so this shows that conf wrote
    // nothing.
    EXPECT_EQ(home().read("x.swc"), "");
    EXPECT_EQ(shown_result(2), "3");

    // This configuration file is read when the next worksheet is opened. Its SET is carried out
    // and its SAVE refused, which accounts for the one box.
    home().write("slvn.swc", ".SWC 30302\nSET ORIGIN 1\nSAVE -1 y.swd\n");
    open_worksheet(sheet);
    EXPECT_THAT(take_boxes(), ElementsAre("Unrecognized command"));
    EXPECT_EQ(builtin_origin_value(), 1);
}

TEST_F(scratchpad, a_worksheet_saved_empty_takes_edits_when_it_is_opened_again) {
    // The file has no regions to go by, so the reopened document must take its first one from
    // typing alone.
    open_worksheet(saved_text());
    click({16, 40});
    type("1+1=\n");
    EXPECT_EQ(shown_result(1), "2");
}

TEST_F(worksheet_file, ids_are_never_given_out_twice) {
    // The first line gives 1 as the last id used, and the records carry 0, 1 and 7. The region
    // with 0 gets the next free one, 2, and the saved first line rises to 7, the highest in the
    // file.
    load(".SLVN 303020000 1 74 1 0\n.EQN 2 1 0 0\n1\x11\n.EQN 3 0 1 0\n2\x11\n.EQN 3 0 7 0\n3\x11\n");
    EXPECT_THAT(saved_text(), AllOf(StartsWith(".SLVN 303020000 1 74 7 0\n"), HasSubstr(".EQN 2 1 2 0\n")));
}

TEST_F(worksheet_file, settings_survive_a_save) {
    const std::string long_text(400, 'x');
    // With fifteen decimals, as other tolerances are written, the first value would come back as
    // zero. The file name has spaces and a -1 in it and must not be cut short there.
    const std::vector<std::string> lines{".CMD SET TOL 9.9999999999999998e-17\n", ".CMD FILENAME f my data -1.dat\n",
                                         ".CMD HEADER_FOOTER 1 1 " + long_text +
                                             " *empty* |P 0 1 *empty* a^b *empty*\n"};
    // The second line for g, with a lone minus after the name, takes g away again, so f is the
    // only data file left.
    load(header + lines[0] + lines[1] + lines[2] + ".CMD FILENAME g x\n.CMD FILENAME g x -\n" + definition);
    const std::string saved = saved_text();
    for (const std::string& line : lines)
        EXPECT_THAT(saved, HasSubstr(line));
    EXPECT_THAT(data_file_names(), ElementsAre("f"));
    // Saving what was just read from a save must give the same text, so nothing is added or lost
    // from one round to the next.
    load(saved);
    EXPECT_EQ(saved_text(), saved);
}

TEST_F(worksheet_file, a_failed_save_leaves_the_old_file_and_a_changed_document) {
    const std::string path = open_worksheet(sheet);
    // A sheet just opened counts as unchanged, so without this the check after each failure could
    // not tell a kept mark from a missing one.
    mark_document_changed();
    // Each round lets the save fail one step later, starting with the opening of the file. When
    // the chosen step is no longer reached, the save has gone through and the loop ends.
    for (int step = 1;; ++step) {
        const failing_write failure(step);
        post_command(command_code::save, "-1 " + path);
        if (!failure.happened())
            break;
        EXPECT_FALSE(last_save_succeeded());
        EXPECT_THAT(take_boxes(), Contains(step == 1 ? "Unable to open " + path : "Problem saving file."));
        // The old contents must be whole after a failure at any step, so the new text may not be
        // written over them before it is complete.
        EXPECT_EQ(home().read("sheet.swd"), sheet);
        EXPECT_FALSE(doc_unchanged(this_document));
    }
    EXPECT_TRUE(last_save_succeeded());
    EXPECT_TRUE(doc_unchanged(this_document));
}

TEST_F(worksheet_file, saving_elsewhere_moves_the_document_there) {
    open_worksheet(sheet);
    // The folder name has a space, so the save command must take all that follows the number as
    // the path.
    const std::string path = home().write("other place/b.swd", "");
    post_command(command_code::save, "-1 " + path);
    EXPECT_EQ(doc_file_name(this_document), "b.swd");
    EXPECT_EQ(doc_full_path(this_document), path);
}

TEST_F(worksheet_file, an_inserted_file_pushes_down_what_lies_below_the_crosshair) {
    // The evaluation lies 8 steps below the definition, at row 80, so the crosshair at row 40 is
    // between the two.
    open_worksheet(header + definition + ".EQN 8 0 2 0\n{0:a}NAME={0}?_n_u_l_l_\x11\n");
    click({200, 40});
    post_command(command_code::append,
                 home().write("part.swd", header + ".CMD SET ORIGIN 5\n.EQN 1 1 1 0\n{0:a}NAME:4\x11\n"));
    // The inserted definition of 4 now lies nearer above the evaluation than the 3 does.
    EXPECT_EQ(shown_result(3), "4");
    EXPECT_GT(anchors()[2].row, anchors()[1].row + 64);
    // The ORIGIN of 5 in the inserted file is not taken over: an insertion brings regions and
    // leaves the document's settings alone.
    EXPECT_EQ(builtin_origin_value(), 0);

    post_command(command_code::append, "missing.swd");
    EXPECT_THAT(take_boxes(), ElementsAre("Could not open Solvane file missing.swd."));
}

TEST_F(worksheet_file, a_missing_file_leaves_an_empty_document_and_reinitialising_opens_none) {
    open_worksheet(sheet);
    post_command(command_code::load, home().path("missing.swd"));
    EXPECT_THAT(take_boxes(), ElementsAre("Could not open Solvane file " + home().path("missing.swd") + "."));
    // The regions of the sheet that was open are gone too, although nothing could be read in their
    // place.
    EXPECT_EQ(region_count(), 0);

    load(sheet);
    // The sheet is loaded again first, so that there are regions and a file name to be cleared.
    post_command(command_code::reinit_win, std::to_string(current_document()));
    EXPECT_THAT(take_boxes(), IsEmpty());
    EXPECT_EQ(region_count(), 0);
    EXPECT_FALSE(doc_has_file_name(this_document));
}

TEST_F(scratchpad, configuration_files_are_checked_run_and_written) {
    post_command(command_code::execute, home().write("old.swc", ".SWC 29999\nSET TOL 0.5\n"));
    EXPECT_THAT(take_boxes(), ElementsAre("Ignoring configuration file -- format is obsolete."));

    const std::string path = home().path("new.swc");
    // The file calls itself, which is refused with a box instead of running without end, and the
    // lines after that call are still carried out. MAN is a shortened name and is written back in
    // full as MANUAL.
    home().write("new.swc", ".SWC 30000\nSET TOL 0.01 ; x\nexecute " + path + "\nRIGHTMARGIN 60\nMAN\nconf " +
                                home().path("out.swc") + "\n");
    post_command(command_code::execute, path);
    EXPECT_THAT(take_boxes(), ElementsAre("Could not open the configuration file " + path + "."));
    EXPECT_EQ(builtin_tol_value(), 0.01);
    EXPECT_THAT(home().read("out.swc"), AllOf(StartsWith(".SWC 30302\r\n"), HasSubstr("\nMANUAL\r"),
                                              HasSubstr("\nRIGHTMARGIN 60\r"), Not(HasSubstr("HEADER_FOOTER"))));
}

} // namespace
} // namespace solvane::test
