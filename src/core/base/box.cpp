// Box arithmetic: meeting, uniting, the stored form, and the stacking steps of equation layout.

#include "core/base/box.h"

#include "core/base/text.h"

#include <algorithm>
#include <cstdlib>

namespace solvane {
namespace {

// Works out where two boxes meet or what encloses both, writes a box as text, and places two
// equation boxes next to each other. The placing functions first bring both boxes to the origin,
// so that left edges and anchor columns can be compared. They then shift one box sideways where
// needed, and set the two apart last; both arguments are changed in place.
void anchor_at_origin(box& a, box& b) {
    anchor_box(0, 0, a);
    anchor_box(0, 0, b);
}

// A positive lead means that a reaches further right, so b is the one to move.
void shift_the_lagging_box(box& a, box& b, int lead) {
    move_box(0, std::abs(lead), lead > 0 ? b : a);
}

// An odd gap leaves its extra row below row 0: for a gap of 5, the bottom of a lands on -2 and the
// top of b on 3.
void part_vertically(box& a, box& b, int gap) {
    move_box(-(gap / 2) - a.bottom, 0, a);
    move_box(gap - gap / 2 - b.top, 0, b);
}

} // namespace

box intersect_boxes(const box& source, const box& clip) {
    if (!boxes_overlap(source, clip))
        return empty_intersection;
    box common{std::max(source.top, clip.top), std::max(source.left, clip.left), std::min(source.bottom, clip.bottom),
               std::min(source.right, clip.right)};
    common.anchor_row = common.top + (common.bottom - common.top) / 2;
    common.anchor_column = common.left + (common.right - common.left) / 2;
    return common;
}

box union_box(const box& a, const box& b) {
    return {std::min(a.top, b.top),
            std::min(a.left, b.left),
            std::max(a.bottom, b.bottom),
            std::max(a.right, b.right),
            a.anchor_row == b.anchor_row ? a.anchor_row : 0,
            a.anchor_column == b.anchor_column ? a.anchor_column : (a.right + b.left) / 2};
}

std::string format_box(const box& area) {
    return format_text("%d %d %d %d %d %d", area.left, area.top, area.right, area.bottom, area.anchor_column,
                       area.anchor_row);
}

void place_box_right_of(box& a, box& b, int gap) {
    anchor_at_origin(a, b);
    move_box(0, a.right + gap, b);
}

void stack_boxes(box& a, box& b, int gap) {
    anchor_at_origin(a, b);
    part_vertically(a, b, gap);
}

void stack_boxes_centred(box& a, box& b, int gap) {
    anchor_at_origin(a, b);
    // Both left edges are 0 by now, so right edges of 10 and 4 give a lead of 3, and b moves 3 to
    // the right.
    shift_the_lagging_box(a, b, (a.right - b.right) / 2);
    part_vertically(a, b, gap);
}

void stack_boxes_on_anchor(box& a, box& b, int gap) {
    anchor_at_origin(a, b);
    // Anchoring has moved the anchor columns along with the boxes, so each is now the distance
    // from its own left edge.
    shift_the_lagging_box(a, b, a.anchor_column - b.anchor_column);
    part_vertically(a, b, gap);
}

} // namespace solvane
