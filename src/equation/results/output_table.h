// The output table: a scrolling grid that shows a large matrix in place of a result leaf (`odisp`), which owns it.
// Every operation does nothing, or answers with zeros, for a null leaf or one without a table.
#pragma once

#include "equation/results/result_format.h"

#include <optional>
#include <string>

namespace solvane {

struct eqn_region;
struct expr_node;

// Gives the leaf a table, which follows the global format until spdsht_set_format is called.
void SpdshtBuy(expr_node* leaf);
void SpdshtSell(expr_node* leaf);

void spdsht_set_format(expr_node* leaf, result_format word);

// Shows the value that the leaf's parent holds now.
void SpdshtSetValue(eqn_region* equation, expr_node* leaf);

// Gives the leaf its box, and draws the table at that box.
void packGraph(expr_node* leaf);
void dispGraph(expr_node* leaf);

// The table has scroll bars while it holds the cursor. It places them itself, and listens to them.
void SpdshtGainingFocus(expr_node* leaf);
void SpdshtLosingFocus(expr_node* leaf);

// Moves the scroll bars after the view has changed.
void spdsht_reposition(expr_node* leaf);

enum class table_mouse_action { press = 1, drag = 2, release = 3 };

// Selects cells. The point is relative to the top left corner of the leaf's box.
void SpdshtMouseAction(expr_node* leaf, table_mouse_action action, int x, int y);

[[nodiscard]] bool spdsht_shows_matrix(const expr_node* leaf);

// The user dragged the table's corner. The caller lays the equation out again.
void spdsht_resize(expr_node* leaf, int dx, int dy);

// The selected cells as clipboard text; empty when there are none, nothing when one overflows in the result's units.
[[nodiscard]] std::optional<std::string> spdsht_selection_text(const expr_node* leaf);

// The geometry that is stored with the equation.
struct table_extent {
    int width = 0;
    int height = 0;
};

struct table_cell {
    int row = 0;
    int column = 0;

    friend bool operator==(const table_cell&, const table_cell&) = default;
};

[[nodiscard]] table_extent spdsht_size(const expr_node* leaf);
void spdsht_set_size(expr_node* leaf, table_extent size);
[[nodiscard]] table_cell spdsht_visible_counts(const expr_node* leaf);
[[nodiscard]] table_cell spdsht_scroll_position(const expr_node* leaf);
void spdsht_set_scroll_position(expr_node* leaf, table_cell first);

// True for a displayed result of more than 9 rows or columns that has its output table.
[[nodiscard]] bool result_shown_as_table(const expr_node* node);

} // namespace solvane
