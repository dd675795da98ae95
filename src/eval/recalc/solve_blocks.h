// Finds the solve blocks of the current document, from "given" to a call of find or minerr, and marks their regions.
#pragma once

namespace solvane {

enum class message : int;
struct eqn_region;
struct expr_node;

// Does nothing while the last scan holds.
void scan_solve_blocks();
void invalidate_solve_block_scan();

// The same in manual mode, where scan_solve_blocks() waits.
void scan_solve_blocks_in_any_mode();

// The application of find or minerr by which an equation would close a block, or null.
[[nodiscard]] expr_node* solve_call_of(expr_node* top);

// What the last scan found wrong with the region's place in a block, or message::none.
[[nodiscard]] message solve_block_error(const eqn_region* region);

} // namespace solvane
