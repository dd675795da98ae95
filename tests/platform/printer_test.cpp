// The PDF printer, read back with poppler.
#include "platform/files.h"
#include "platform/printer.h"
#include "platform/profile.h"
#include "platform/surface.h"
#include "support/run_tool.h"
#include "support/temporary_folder.h"

#include <gmock/gmock.h>

namespace solvane::platform {
namespace {

using ::testing::HasSubstr;

// Gives each test a configuration folder of its own and makes a PDF printer the default by a
// profile entry that names the output file. The file already holds "old", so a test can tell
// whether a job replaced it. Its name has a comma and a space, although commas also separate the
// fields of the entry.
class pdf_printer : public ::testing::Test {
protected:
    pdf_printer() {
        ::setenv("XDG_CONFIG_HOME", folder.path().c_str(), 1);
        system_profile().write("windows", "device", "PDF,pdf," + output);
    }

    // Must stay before output, whose initialiser writes into this folder.
    test::temporary_folder folder;
    std::string output = folder.write("a, b.pdf", "old");
};

TEST_F(pdf_printer, prints_text_as_text_from_the_corner_of_the_printable_area) {
    const printer device = default_printer().value();
    const std::unique_ptr<print_job> job = start_print_job(device, "Title").job;
    for (const char* face : {"Times New Roman", "Symbol"}) {
        surface& page = *job->begin_page();
        page.state.font.face = face;
        page.text({96 - device.printable.left, 96}, "abc");
        page.clip({});
    }
    ASSERT_TRUE(job->finish());
    EXPECT_EQ(test::run_tool("pdftotext -raw '" + output + "' - | tr -d '\n'"), "abc\fαβχ\f");
    // 96 units from the paper's edge are 72 points, one inch; subtracting printable.left makes the
    // position relative to the printable corner.
    EXPECT_THAT(test::run_tool("pdftotext -bbox '" + output + "' -"),
                ::testing::ContainsRegex("xMin=\"(71\\.[89]|72\\.[01])"));
    EXPECT_THAT(test::run_tool("pdfinfo '" + output + "'"), HasSubstr("612 x 792"));
}

TEST_F(pdf_printer, an_abandoned_job_leaves_the_old_file) {
    // The job is a temporary, destroyed at the end of this statement without finish().
    start_print_job(default_printer().value(), "Title").job->begin_page()->text({0, 20}, "abc");
    EXPECT_EQ(read_file(output), "old");
}

} // namespace
} // namespace solvane::platform
