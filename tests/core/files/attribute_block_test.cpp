// Hyperlinks in their stored form.

#include "core/base/stream.h"
#include "core/files/attribute_block.h"
#include "core/regions/region.h"

#include <gtest/gtest.h>

namespace solvane {
namespace {

// Reading needs the closing line, which is added here; the writer supplies both the opening and
// the closing one. Carriage returns are removed because a memory stream ends its lines with
// "\n\r".
std::string read_and_written(const std::string& block) {
    region_record region;
    stream in(block + ".ATT_END\n");
    read_region_attributes(&region, in);
    stream out;
    write_region_attributes(out, region);
    std::string text = out.bytes();
    std::erase(text, '\r');
    return text;
}

TEST(attribute_block, every_action_comes_back_as_it_was) {
    for (const std::string block : {".STATUS only a text\n", ".STATUS Go on\n.GOTO NEXT_DOC\n", ".GOTO PREV_PAGE\n",
                                    ".GOTO two words.swd\n", ".POPUP note.swd\n", ".PASTE FILE parts.swd\n",
                                    ".PASTE DIRECT\n", ".PASTE DIRECT\n.PAST 303020000 0 0 0 0\n.EQN 0 0 0 0\n1\x11\n"})
        EXPECT_EQ(read_and_written(block), ".ATT\n" + block + ".ATT_END\n");
}

TEST(attribute_block, only_the_first_status_and_action_count) {
    // Keywords are matched in capitals, so ".goto x" does not use up the action, while the target
    // "toc" is recognised and written as TOC.
    EXPECT_EQ(read_and_written(".STATUS a\n.goto x\n.GOTO toc\n.STATUS b\n.POPUP c\n"),
              ".ATT\n.STATUS a\n.GOTO TOC\n.ATT_END\n");
    // A bare .PASTE writes nothing but still counts as the one action, so the .GOTO after it is
    // ignored.
    EXPECT_EQ(read_and_written(".PASTE\n.GOTO x\n.STATUS\n"), ".ATT\n.ATT_END\n");
}

} // namespace
} // namespace solvane
