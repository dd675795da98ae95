// The box that places regions, text lines and the nodes of an equation. Rows grow downwards, all edges are
// inclusive, and the anchor point is (anchor_row, left).

#pragma once

#include <string>

namespace solvane {

struct box {
    int top = 0;
    int left = 0;
    int bottom = 0;
    int right = 0;
    int anchor_row = 0;
    int anchor_column = 0;

    friend constexpr bool operator==(const box&, const box&) = default;
};

// What intersect_boxes gives for boxes that do not meet.
inline constexpr box empty_intersection{-1, -1, -1, -1, -1, -1};

[[nodiscard]] constexpr box offset_box(int rows, int columns, const box& source) {
    return {source.top + rows,      source.left + columns,    source.bottom + rows,
            source.right + columns, source.anchor_row + rows, source.anchor_column + columns};
}

constexpr void move_box(int rows, int columns, box& moved) {
    moved = offset_box(rows, columns, moved);
}

// Moves the box so that its anchor point is (row, column).
constexpr void anchor_box(int row, int column, box& moved) {
    move_box(row - moved.anchor_row, column - moved.left, moved);
}

// Regions are ordered by anchor row, then by left edge: the order in which they are calculated.
[[nodiscard]] constexpr bool box_precedes(const box& a, const box& b) {
    return a.anchor_row != b.anchor_row ? a.anchor_row < b.anchor_row : a.left < b.left;
}

// Boxes that only touch overlap too.
[[nodiscard]] constexpr bool boxes_overlap(const box& a, const box& b) {
    return a.top <= b.bottom && b.top <= a.bottom && a.left <= b.right && b.left <= a.right;
}

[[nodiscard]] constexpr bool point_in_box(int row, int column, const box& area) {
    return area.top <= row && row <= area.bottom && area.left <= column && column <= area.right;
}

// The common part, anchored at its centre, or `empty_intersection`.
[[nodiscard]] box intersect_boxes(const box& source, const box& clip);

// The smallest box round both. It keeps an anchor row or column that the two share; otherwise its anchor row is 0
// and its anchor column lies between a's right and b's left.
[[nodiscard]] box union_box(const box& a, const box& b);

// The stored form: left, top, right, bottom, anchor column, anchor row.
[[nodiscard]] std::string format_box(const box& area);

// The steps of equation layout. Each moves both boxes to their places relative to the origin.

[[nodiscard]] constexpr box placeholder_box(int size) {
    return {-size / 2, 0, size - size / 2, size, 0, size / 2};
}

void place_box_right_of(box& a, box& b, int gap);

// Puts a above row 0 and b below it, `gap` apart: flush left, centred, or with their anchor columns in line.
void stack_boxes(box& a, box& b, int gap);
void stack_boxes_centred(box& a, box& b, int gap);
void stack_boxes_on_anchor(box& a, box& b, int gap);

} // namespace solvane
