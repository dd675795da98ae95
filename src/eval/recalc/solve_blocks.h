// Finds the solve blocks of the current document, from "given" to a call of find or minerr, and marks their regions.
#pragma once

namespace solvane {

struct eqn_region;

// Does nothing while the last scan holds.
void scan_solve_blocks();
void invalidate_solve_block_scan();

// Binds one region of the block that is being checked. False, with an error attached, when it does not belong there.
bool check_solve_block_region(eqn_region* region);

} // namespace solvane
