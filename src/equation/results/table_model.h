// The grid of an output table. It holds only the window of cells that is visible, never the whole matrix.
// Coordinates are relative to the table's top left corner; measuring is in the current font.
#pragma once

#include "equation/results/number_markup.h"
#include "equation/results/output_table.h"
#include "graphics/draw/draw_shapes.h"

#include <optional>
#include <string>
#include <vector>

namespace solvane {

inline constexpr int default_table_grid_units = 42;

// What a table shows.
struct table_source {
    const value_entry* value = nullptr; // null: nothing yet
    double scale = 1;                   // every number is divided by it
    result_format_settings format;
    int origin = 0; // the number of the first row and column
};

struct spdsht_value_cell {
    std::string text; // marked up
    text_size size;
};

// While the user scrolls, the table neither shrinks nor moves under the mouse.
struct held_place {
    table_extent size;
    int baseline = 0;
};

struct spdsht_model {
    // The user's choices, which outlast a layout.
    table_extent size_limit{default_table_grid_units * grid_step_x, default_table_grid_units* grid_step_y};
    table_cell first; // the matrix indices of the top left cell
    std::optional<held_place> held;

    // What the last layout found.
    bool active = false;        // there is a value; otherwise the table is a question mark
    bool is_matrix = false;     // otherwise one cell, without headers or lines
    table_cell visible{20, 5};  // stored as such until the first layout
    table_cell count = visible; // the matrix's rows and columns
    int origin = 0;
    std::vector<std::vector<spdsht_value_cell>> cells; // by visible row and column
    std::vector<int> row_heights;
    std::vector<int> column_widths;
    int row_header_width = 0;
    int column_header_height = 0;
    table_extent grid_size; // without the scroll bars
    table_extent size;      // with them

    [[nodiscard]] bool vertical_scroll_needed() const { return count.row > visible.row; }
    [[nodiscard]] bool horizontal_scroll_needed() const { return count.column > visible.column; }

    [[nodiscard]] std::string row_header(int visible_row) const;
    [[nodiscard]] std::string column_header(int visible_column) const;
};

// Fills the window with as many cells as fit into the size limit, at least one, and sets the table's size.
void spdsht_model_layout(spdsht_model& model, const table_source& source);

// The row of the table that stands on the equation's baseline.
[[nodiscard]] int spdsht_model_baseline(const spdsht_model& model);

[[nodiscard]] draw_rect spdsht_cell_rect(const spdsht_model& model, table_cell visible);

// The visible cell at a point; -1 for the row above the first and for the column left of it, where the headers are.
[[nodiscard]] table_cell spdsht_hit_cell(const spdsht_model& model, int x, int y);

[[nodiscard]] std::string spdsht_format_value_cell(complex_number z, const result_format_settings& format);

// Lets the table take up to its present size plus (dx, dy). Where it grows past the matrix's end, it scrolls back.
void spdsht_model_resize(spdsht_model& model, int dx, int dy);

} // namespace solvane
