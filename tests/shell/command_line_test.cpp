// Reading the command line.

#include "shell/command_line.h"

#include "platform/files.h"
#include "support/temporary_folder.h"

#include <gmock/gmock.h>

namespace solvane {
namespace {

using ::testing::ElementsAre;

class arguments : public ::testing::Test {
protected:
    // The files are empty because names alone matter here. The test works inside the folder so
    // that relative names are found there.
    arguments() {
        for (const char* name : {"BOOK.HBK", "calc.swd", "a.hbk.swd", "mine.swc"})
            folder.write(name, "");
        platform::change_directory(folder.path());
    }

    // Leaves the folder before the member that owns it is destroyed, which happens after this
    // body.
    ~arguments() override { platform::change_directory("/"); }

    static command_line read(const std::vector<std::string>& words) { return read_command_line(words); }

    test::temporary_folder folder;
};

TEST_F(arguments, name_a_book_a_section_and_worksheets) {
    // Switches work with a slash or a dash, in either case, with the value attached or in the next
    // word. The section's dot becomes an underscore, and the last extension decides that a.hbk.swd
    // is a worksheet and not a book.
    const command_line line = read({"BOOK.HBK", "/f", "a.b", "calc", folder.path("a.hbk.swd"), "-rmine"});
    EXPECT_EQ(line.book, folder.path("BOOK.HBK"));
    EXPECT_EQ(line.section, "a_b.swd");
    EXPECT_THAT(line.worksheets, ElementsAre(folder.path("calc.swd"), folder.path("a.hbk.swd")));
    EXPECT_EQ(line.configuration, folder.path("mine.swc"));
    EXPECT_THAT(line.complaints, ElementsAre());
}

TEST_F(arguments, unknown_and_bare_switches_take_nothing) {
    // The unknown -x does not swallow calc, and -F at the end has no word left to take.
    const command_line line = read({"-x", "calc", "-", "-F"});
    EXPECT_EQ(line.worksheets.size(), 1U);
    EXPECT_EQ(line.section, "");
}

TEST_F(arguments, a_missing_configuration_is_mentioned_only_when_nothing_else_is_missing) {
    EXPECT_THAT(read({"a.hbk", "-Rx"}).complaints, ElementsAre("Cannot open a.hbk -- ignoring command line."));
    EXPECT_THAT(read({"-Rx"}).complaints, ElementsAre("Could not open the configuration file x.swc."));
}

} // namespace
} // namespace solvane
