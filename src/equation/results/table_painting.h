// Drawing the grid of an output table, in the current font and with its top left corner at the draw origin.
#pragma once

namespace solvane {

struct spdsht_model;

void draw_table_grid(const spdsht_model& model);

} // namespace solvane
