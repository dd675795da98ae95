// Equation layout: gives every node of an equation its box, and finds the node under a point.
//
// Right after layout each box is relative to its parent's (anchor row, left) and the region is flagged `unpainted`.
// Painting makes the boxes absolute: relative to the region's anchor point.
#pragma once

namespace solvane {

struct eqn_region;
struct expr_node;

struct equation_layout_state {
    // The equation is not the one being edited, or is being printed: editing aids are left out.
    bool inactive_drawing = true;
    // The result into which the last hit test fell; the editor clears it before each command.
    expr_node* clicked_result = nullptr;
};

inline equation_layout_state layout_state;

// Lays out the whole equation and copies the root's box to the region's.
void layout_equation(eqn_region* equation);

// Lays out one subtree, in the current font and size.
void layout_node(eqn_region* equation, expr_node* node);

// Makes the boxes absolute if they are still relative. Whoever reads boxes between a layout and a paint calls it.
void make_boxes_absolute(eqn_region* equation);

// Whether the value of an `ovalue` node is shown in an output table rather than inline.
[[nodiscard]] bool result_uses_output_table(const eqn_region* equation, const expr_node* result_part);

struct node_hit {
    expr_node* node = nullptr; // null: nothing was hit
    int row_offset = 0;        // from the node's anchor row
    int column_offset = 0;     // from the node's left
};

// The innermost node at a point relative to the region's anchor; the boxes must be absolute. A positive tolerance
// widens the point to the right, a negative one to the left. May set `layout_state.clicked_result`.
[[nodiscard]] node_hit node_at_point(expr_node* node, int row, int column, int tolerance);

} // namespace solvane
