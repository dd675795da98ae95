// Points on a worksheet and the layout grid to which regions and the crosshair snap.
#pragma once

namespace solvane {

struct box;

// A point in document or window units (pixels at 100 % zoom). Rows grow downwards.
struct sheet_point {
    int row = 0;
    int column = 0;

    friend constexpr bool operator==(sheet_point, sheet_point) = default;

    friend constexpr sheet_point operator+(sheet_point a, sheet_point b) {
        return {a.row + b.row, a.column + b.column};
    }

    friend constexpr sheet_point operator-(sheet_point a, sheet_point b) {
        return {a.row - b.row, a.column - b.column};
    }
};

// A document unit is a pixel at 100 % zoom and 96 to the inch, whatever the screen; a grid step is a twelfth of an
// inch.
inline constexpr int units_per_inch_x = 96;
inline constexpr int units_per_inch_y = 96;
inline constexpr int grid_step_x = units_per_inch_x / 12;
inline constexpr int grid_step_y = units_per_inch_y / 12;

// No position read from outside may lie further from the origin: sums of a few never overflow.
inline constexpr int largest_coordinate = 1 << 24;

[[nodiscard]] constexpr bool on_grid(sheet_point point) {
    return point.column % grid_step_x == 0 && point.row % grid_step_y == 0;
}

// Both round to a multiple of the vertical step and give 0 for anything not above 0.
[[nodiscard]] constexpr int round_up_to_grid(int value) {
    return value > 0 ? (value + grid_step_y - 1) / grid_step_y * grid_step_y : 0;
}

[[nodiscard]] constexpr int round_down_to_grid(int value) {
    return value > 0 ? value / grid_step_y * grid_step_y : 0;
}

// The nearest grid point; halves go away from zero.
[[nodiscard]] sheet_point snap_to_grid(sheet_point point);

// Moves the box so that its anchor point lies on the nearest grid point.
void snap_box_to_grid(box& bounds);

// The anchor point of a box is its anchor row and its left edge.
[[nodiscard]] sheet_point anchor_point(const box& bounds);

[[nodiscard]] bool box_holds(const box& bounds, sheet_point point);

// The point of the box that is nearest to the given one.
[[nodiscard]] sheet_point nearest_point_in(const box& bounds, sheet_point point);

// The box of zero size at a point.
[[nodiscard]] box box_at(sheet_point point);

// A copy of the box, moved by an offset.
[[nodiscard]] box moved_by(const box& bounds, sheet_point offset);

} // namespace solvane
