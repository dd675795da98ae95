// A result shown in the line of its equation: a number, or a matrix between parentheses, and its units.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace solvane {

struct eqn_region;
struct expr_node;

// The texts and sizes of a result, kept on its region from one layout to the next. Reset the region's pointer to drop
// it.
struct result_layout {
    int rows = 0; // as shown: a larger value is cut, and ends in an ellipsis
    int columns = 0;
    std::vector<std::string> texts; // marked up (number_markup.h), column by column
    std::string units_text;
    std::vector<int> column_widths;
    std::vector<int> row_heights;
    unsigned generation = 0; // of the global format
};

// Formats the value on the leaf's parent and gives the `odisp` leaf its box.
void layout_inline_result(eqn_region* equation, expr_node* leaf);

void draw_result_layout(const eqn_region* equation, const expr_node* leaf);
// The column past the ink of a result that is one number and its units, as it is drawn; none for other results.
[[nodiscard]] std::optional<int> result_ink_end(const eqn_region& equation, const expr_node& leaf);

// The scalar answer of a `compute` node in full precision, as plain text; nothing when there is no such answer.
[[nodiscard]] std::optional<std::string> format_result_text(const expr_node* evaluation);

} // namespace solvane
