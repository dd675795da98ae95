// Selecting cells with the mouse, and what a selection covers on the screen and in the matrix.
#include "equation/results/table_selection.h"

#include <algorithm>

namespace solvane {

namespace {

// Turns mouse positions into a selection in matrix indices, and a selection into a highlight
// rectangle or a block of numbers. A press sets both corners and the whole-row and whole-column
// flags, and a drag then moves `end` alone. Both later uses cut the selection down to an inclusive
// range, counted from the view's first cell for drawing and from 0 for extraction. A range whose
// last index lies before its first means that nothing is selected there.
struct index_range {
    int first;
    int last;

    [[nodiscard]] bool empty() const { return last < first; }
    [[nodiscard]] int length() const { return last - first + 1; }
};

// The selected indices among the `count` from `start` on, counted from `start`.
index_range selected_among(int anchor, int end, bool all, int start, int count) {
    // With a count of 0 this gives {0, -1}, which is empty.
    if (all)
        return {0, count - 1};
    // The corners may come in either order. Anchor 7 and end 3, with 4 indices from 5 on, give {0,
    // 2}: the indices 5 to 7.
    return {std::max(std::min(anchor, end) - start, 0), std::min(std::max(anchor, end) - start, count - 1)};
}

index_range selected_rows(const spdsht_selection& selection, int start, int count) {
    return selected_among(selection.anchor.row, selection.end.row, selection.whole_columns, start, count);
}

index_range selected_columns(const spdsht_selection& selection, int start, int count) {
    return selected_among(selection.anchor.column, selection.end.column, selection.whole_rows, start, count);
}

// A header stands for the first cell of its row or column.
table_cell matrix_cell(const spdsht_model& model, table_cell hit) {
    return {model.first.row + std::max(hit.row, 0), model.first.column + std::max(hit.column, 0)};
}

} // namespace

spdsht_selection spdsht_mouse_press(const spdsht_model& model, int x, int y) {
    const table_cell hit = spdsht_hit_cell(model, x, y);
    const table_cell cell = matrix_cell(model, hit);
    return {.anchor = cell, .end = cell, .whole_rows = hit.column < 0, .whole_columns = hit.row < 0};
}

spdsht_selection spdsht_mouse_drag(const spdsht_model& model, spdsht_selection selection, int x, int y) {
    const table_cell hit = spdsht_hit_cell(model, x, y);
    // With both indices negative the point names no row or column, so `end` stays where it was.
    if (hit.row >= 0 || hit.column >= 0)
        selection.end = matrix_cell(model, hit);
    return selection;
}

std::optional<draw_rect> spdsht_selection_rect(const spdsht_model& model, const spdsht_selection& selection) {
    const index_range rows = selected_rows(selection, model.first.row, model.visible.row);
    const index_range columns = selected_columns(selection, model.first.column, model.visible.column);
    if (rows.empty() || columns.empty())
        return std::nullopt;
    const draw_rect first = spdsht_cell_rect(model, {rows.first, columns.first});
    const draw_rect last = spdsht_cell_rect(model, {rows.last, columns.last});
    // Starting from 0 takes in the headers of a whole row or column.
    return draw_rect{selection.whole_columns ? 0 : first.top - 1, selection.whole_rows ? 0 : first.left,
                     last.bottom + 1, last.right};
}

std::optional<value_entry> spdsht_extract_block(const value_entry& matrix, const spdsht_selection& selection) {
    const index_range rows = selected_rows(selection, 0, matrix.array.rows);
    const index_range columns = selected_columns(selection, 0, matrix.array.cols);
    if (rows.empty() || columns.empty())
        return std::nullopt;

    // The copy shares the matrix's numbers, so it must not outlive them or free them.
    value_entry block = matrix;
    block.type &= value_type::complex | value_type::array;
    block.array.rows = rows.length();
    block.array.cols = columns.length();
    for (double** part : {&block.array.re, &block.array.im}) {
        // The offset comes from `matrix`, whose counts are still whole; those of `block` are
        // already cut down.
        if (*part != nullptr)
            *part += matrix.array.index(rows.first, columns.first);
    }
    return block;
}

} // namespace solvane
