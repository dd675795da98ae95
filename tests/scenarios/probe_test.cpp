// temporary probe
#include "core/commands/command_queue.h"
#include "core/commands/text_command.h"
#include "core/documents/document.h"
#include "core/documents/view.h"
#include "core/regions/active_region.h"
#include "core/regions/region_list.h"
#include "graphics/print/page_layout.h"
#include "support/fixtures.h"

namespace solvane::test {
namespace {
// Walks one worksheet through a margin change, two typed equations, a cut and a newly opened
// sheet, and writes the active region or the cross position to stderr after most steps. The order
// matters, since each line reports the state that the step before it left behind.
TEST_F(scratchpad, probe_misc) {
    // Read before the command runs, so that the line below can print the old edge beside the new
    // one.
    const int edge = page_get_right_edge(this_document);
    run_text_command("rightmargin 60", true);
    std::cerr << "edge " << edge << " -> " << page_get_right_edge(this_document) << "\n";
    click({16, 40}); type("a:3\n");
    click({16, 80}); type("b:3\n");
    click({20, 37});
    std::cerr << "active " << editing.active_region << "\n";
    post_command(command_code::cut);
    std::cerr << "after cut active " << editing.active_region << " regions " << region_count() << "\n";
    click({20, 77});
    std::cerr << "after click active " << editing.active_region << "\n";
    open_worksheet(".SLVN 303020000 1 74 1 0\n.EQN 2 1 1 0\n{0:b}NAME:5\x11\n");
    std::cerr << "new doc active " << editing.active_region << " cross " << cross_row() << "," << cross_col() << "\n";
    press("Right");
    std::cerr << "after right active " << editing.active_region << " cross " << cross_row() << "," << cross_col() << " doc " << current_document() << "\n";
    // The sheet opened above holds one equation record, so there is a first record to take the
    // bounds from.
    const box b = rcbl_first_record(this_document)->bounds;
    std::cerr << "box " << b.top << "," << b.left << "," << b.bottom << "," << b.right << "\n";
    type("7");
    std::cerr << "status " << status() << " active " << editing.active_region << "\n";
}
} // namespace
} // namespace solvane::test
