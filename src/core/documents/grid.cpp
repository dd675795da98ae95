// Points on a worksheet and the layout grid.

#include "core/documents/grid.h"

#include "core/base/box.h"

#include <algorithm>
#include <cstdlib>

namespace solvane {
namespace {

int nearest_multiple(int value, int step) {
    const int magnitude = (std::abs(value) + step / 2) / step * step;
    return value < 0 ? -magnitude : magnitude;
}

} // namespace

sheet_point snap_to_grid(sheet_point point) {
    return {nearest_multiple(point.row, grid_step_y), nearest_multiple(point.column, grid_step_x)};
}

void snap_box_to_grid(box& bounds) {
    const sheet_point anchor = snap_to_grid(anchor_point(bounds));
    anchor_box(anchor.row, anchor.column, bounds);
}

sheet_point anchor_point(const box& bounds) {
    return {bounds.anchor_row, bounds.left};
}

bool box_holds(const box& bounds, sheet_point point) {
    return point_in_box(point.row, point.column, bounds);
}

sheet_point nearest_point_in(const box& bounds, sheet_point point) {
    return {std::max(bounds.top, std::min(point.row, bounds.bottom)),
            std::max(bounds.left, std::min(point.column, bounds.right))};
}

box box_at(sheet_point point) {
    return {point.row, point.column, point.row, point.column, point.row, point.column};
}

box moved_by(const box& bounds, sheet_point offset) {
    return offset_box(offset.row, offset.column, bounds);
}

} // namespace solvane
