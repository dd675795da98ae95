// The cells of an output table that the user has selected. A selection is in matrix indices, so it survives scrolling
// and recalculation, and may reach beyond the matrix.
#pragma once

#include "equation/results/table_model.h"

#include <optional>

namespace solvane {

struct spdsht_selection {
    table_cell anchor;
    table_cell end;
    bool whole_rows = false; // both together: the whole table
    bool whole_columns = false;

    friend bool operator==(const spdsht_selection&, const spdsht_selection&) = default;
};

// The selection that a press at a point starts: a cell, a header's row or column, or, in the corner, everything.
[[nodiscard]] spdsht_selection spdsht_mouse_press(const spdsht_model& model, int x, int y);

// The selection after the mouse has been dragged to a point.
[[nodiscard]] spdsht_selection spdsht_mouse_drag(const spdsht_model& model, spdsht_selection selection, int x, int y);

// What is highlighted, headers included; nothing when no selected cell is in view.
[[nodiscard]] std::optional<draw_rect> spdsht_selection_rect(const spdsht_model& model,
                                                             const spdsht_selection& selection);

// The selected part of a matrix, which borrows the matrix's numbers; nothing when no selected cell exists.
[[nodiscard]] std::optional<value_entry> spdsht_extract_block(const value_entry& matrix,
                                                              const spdsht_selection& selection);

} // namespace solvane
