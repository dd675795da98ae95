// The files of the demonstration book.

#include "support/demo_book.h"

#include "core/base/text.h"
#include "support/temporary_folder.h"

namespace solvane::test {
namespace {

// The text goes into the RTF group as it is, so it must not contain braces or backslashes.
std::string text_body(const std::string& text) {
    return "Cg a30.0,30.0,40\n{\\rtf1\\ansi " + text + "}\n";
}

// The header states how many regions the section has. A caller that appends more has to pass the
// total: "Waves" passes 4 for its heading and three equations.
std::string text_section(const std::string& text, int regions = 1) {
    return ".SLVN 303020000 0 0 " + std::to_string(regions) + " 0\n.TXT 3 1 1 0\n" + text_body(text);
}

} // namespace

// Only the file names below `folder` change to capitals; the names written inside the files stay
// in small letters, so the two then differ in case.
std::string write_demo_book(const temporary_folder& home, const std::string& folder, bool upper_case) {
    const auto write = [&](const std::string& name, const std::string& bytes) {
        return home.write(folder + (upper_case ? to_upper(name) : name), bytes);
    };
    write("demo/start.swd", text_section("Start"));
    write("demo/index.swd", text_section("Index"));
    write("demo/toc.swd", text_section("Waves") + ".ATT\n.STATUS Open Waves\n.GOTO waves\n.ATT_END\n");
    // The popup attribute directly follows the heading's text. The equations set a to 3 and b to
    // a*2, and the last one asks for b.
    write("demo/waves.swd", text_section("Waves", 4) + ".ATT\n.POPUP note.swd\n.ATT_END\n"
                                                       ".EQN 4 0 2 0\n{0:a}NAME:3\x11\n"
                                                       ".EQN 4 0 3 0\n{0:b}NAME:{0:a}NAME*2\x11\n"
                                                       ".EQN 4 0 4 0\n{0:b}NAME={0}?_n_u_l_l_\x11\n");
    write("demo/note.swd", ".PAST 303020000 0 0 0 0\n.TXT 0 0 0 0\n" + text_body("Note"));
    write("demo/demo.dct", "a[E],2,0\nwaves,2,8\n");
    // Given as a list of characters because a string literal would end at the first zero byte.
    write("demo/demo.rfs", {2, 0, 2, 0, 2, 0, 3, 0, 1, 0, 1, 0, 2, 0, 1, 0});
    return write("demo.hbk", ".version 3.0\n.title Demo\nSPLASH start.swd: Start\nTOC toc.swd: Contents\n"
                             "waves waves.swd: Waves\nINDX index.swd: Index\n");
}

} // namespace solvane::test
