// Dragging the selected expression to a placeholder or to blank space.
#pragma once

namespace solvane {

struct eqn_region;

// A move removes the source when it is dropped; otherwise the drag copies.
void begin_expression_drag(bool move);
void set_expression_drag(bool on);
[[nodiscard]] bool expression_drag_active();
[[nodiscard]] bool dragging_answer();

// In window coordinates.
void set_drag_start_point(int x, int y);
[[nodiscard]] bool drag_moved_enough(int x, int y);

// Drops at the cursor or the crosshair, if that is possible, and ends the drag.
void drop_dragged_expression();
// An equation is about to be freed; if it is the source of the drag, that becomes a copy.
void forget_drag_source(const eqn_region* equation);

// True during a mouse action in an equation whose cursor is on something that can be dragged.
[[nodiscard]] bool drag_may_place_cursor();
[[nodiscard]] bool point_in_cursor_box(int x, int y);

} // namespace solvane
