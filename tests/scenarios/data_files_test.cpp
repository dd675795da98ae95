// Reading and writing data files from a worksheet.

#include "core/files/data_files.h"
#include "platform/files.h"
#include "support/fixtures.h"

namespace solvane::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using data_files = scratchpad;

TEST_F(data_files, a_matrix_is_read_and_written_back_to_the_same_file) {
    home().write("d.prn", "1 2 3\n\n4,5;6\n");
    home().write("ragged.prn", "1 2 3\n7 8\n");
    // The last equation reads and writes d, so the read must be done before the file is replaced.
    // Its blank line, comma and semicolon come back as two rows of columns eight characters wide.
    type("READPRN(d)=\nREADPRN(ragged)=\nREADPRN(none)=\nWRITEPRN(d):READPRN(d)\n");
    EXPECT_EQ(shown_result(1), "[1 2 3; 4 5 6]");
    EXPECT_EQ(shown_error(2), "file error");
    EXPECT_EQ(shown_error(3), "File not found");
    EXPECT_EQ(home().read("d.prn"), "       1       2       3\n       4       5       6\n");
}

TEST_F(data_files, two_lists_are_read_side_by_side_until_one_ends) {
    home().write("a.dat", ",1 2; 3");
    home().write("b.dat", "10\r\n20\r\n30\r\n40");
    // The range has ten values, but v ends with the shorter file: 10+1, 20+2, 30+3, and the 40 is
    // left over. The comma that opens a.dat gives no value. WRITE then shows that i itself still
    // has all ten.
    type("i:0;9\nv[i:READ(b)+READ(a)\nv=\nWRITE(c):i\n");
    EXPECT_EQ(shown_result(3), "[11; 22; 33]");
    EXPECT_EQ(home().read("c.dat"), "0 1 2 3 4 5 6 7 8 9 ");
}

TEST_F(data_files, a_failure_leaves_the_old_file) {
    home().write("f.dat", "old");
    // The division fails at i = 2, after -0.5 and -1 have been worked out; neither may reach the
    // file.
    type("i:0;3\nWRITE(f):1/(i-2)\n");
    EXPECT_EQ(shown_error(2), "singularity");

    platform::set_write_fault_hook([] { return true; });
    type("APPEND(f):5\n");
    // The hook is cleared at once, so that later writes work again.
    platform::set_write_fault_hook({});
    EXPECT_EQ(shown_error(3), "file error");
    EXPECT_THAT(take_boxes(), ElementsAre("Error writing file"));
    EXPECT_EQ(home().read("f.dat"), "old");
}

// Separators in a name become part of it; what follows its last dot is no data file's extension, so the user is asked.
TEST_F(data_files, a_name_never_leads_out_of_the_documents_folder) {
    answer_box(platform::answer::yes);
    // Followed as a path from work, a\..\..\b would be b in the home folder. Each backslash
    // becomes an underscore instead, which leaves one odd name inside work.
    open_worksheet(".SLVN 303020000 1 74 1 0\n.EQN 2 1 1 0\n{0:WRITE}NAME({0:a\\..\\..\\b}NAME):1\x11\n",
                   "work/sheet.swd");
    EXPECT_THAT(take_boxes(), ElementsAre(HasSubstr(home().path("work/a_.._.._b"))));
    EXPECT_EQ(home().read("work/a_.._.._b"), "1 ");
    EXPECT_EQ(home().read("b"), "");
}

TEST_F(data_files, a_binding_from_a_file_needs_the_users_consent) {
    const std::string notes = home().write("notes.txt", "precious");
    associate_data_file("f", notes, binding_source::file);
    answer_box(platform::answer::no);
    // Two writes bring up one question: the refusal also holds for the second.
    type("WRITE(f):1\nWRITE(f):2\n");
    EXPECT_THAT(take_boxes(), ElementsAre(HasSubstr(notes)));
    EXPECT_EQ(shown_error(2), "file error");
    EXPECT_EQ(home().read("notes.txt"), "precious");

    associate_data_file("f", notes, binding_source::user);
    type("WRITE(f):3\n");
    EXPECT_EQ(home().read("notes.txt"), "3 ");
}

TEST_F(data_files, a_list_ends_its_range_with_its_last_value) {
    home().write("s.dat", "1, 2; 3 (4) 5/6");
    home().write("words.dat", "info");
    home().write("odd.dat", "1 nan");
    home().write("own.txt", "7 8");
    // Commas, semicolons, parentheses and the slash all separate values, so the file holds six.
    // Running out at the seventh is told in the status bar and is no error.
    type("i:0;9\nv[i:READ(s)\n");
    EXPECT_EQ(status(), "end of file");
    type("v=\n");
    EXPECT_EQ(shown_result(3), "[1; 2; 3; 4; 5; 6]");
    // "info" and "nan" must not pass for infinity and not-a-number, as a lenient number parser
    // would have it. A name typed with its extension is used as it stands.
    type("READ(words)=\nREAD(odd)=\nREAD(own.txt)=\n");
    EXPECT_EQ(shown_error(4), "file error");
    EXPECT_EQ(shown_error(5), "file error");
    EXPECT_EQ(shown_result(6), "7");
}

TEST_F(data_files, appending_adds_a_block_at_every_calculation) {
    // The files are written once as the lines are typed and once more by the menu command, hence
    // two blocks, each opened by two line feeds.
    type("i:1;3\nAPPEND(log):i\nAPPENDPRN(m):identity(2)*3.25-1\n");
    ASSERT_TRUE(pick_menu("Math/Calculate Document"));
    EXPECT_EQ(home().read("log.dat"), "\n\n1 2 3 \n\n1 2 3 ");
    EXPECT_EQ(home().read("m.prn"), "\n\n    2.25      -1\n      -1    2.25\n\n\n    2.25      -1\n      -1    2.25\n");
}

TEST_F(data_files, the_column_format_is_checked_first) {
    for (const char* precision : {"0", "17", "2.5"}) {
        type(std::string("PRNPRECISION:") + precision + "\nWRITEPRN(p):1\n");
        // The error shows at the WRITEPRN equation, the newest region, and not at the definition
        // before it.
        EXPECT_EQ(shown_error(region_count()), "illegal PRNPRECISION") << precision;
    }
    EXPECT_EQ(home().read("p.prn"), "");
}

TEST_F(data_files, a_long_list_is_written_in_lines_that_it_is_read_back_from) {
    type("i:0;199\nWRITE(big):i*1.5\nv[i:READ(big)\nv[199]=\n");
    EXPECT_EQ(shown_result(4), "298.5");
    const std::string text = home().read("big.dat");
    EXPECT_GT(std::ranges::count(text, '\n'), 2);
    // Each turn measures one line without its line feed; what follows the last line feed is not
    // measured.
    for (std::size_t start = 0, end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        EXPECT_LE(end - start, 255U);
}

} // namespace
} // namespace solvane::test
