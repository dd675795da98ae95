// Moving and resizing the selected regions with the mouse. x and y are window coordinates.
#pragma once

namespace solvane {

// What a drag from a point would do. The numbers travel in command texts.
enum class drag_hit : int { none = 0, move = 1, width = 2, height = 3, both = 4 };

[[nodiscard]] drag_hit resize_hit_test(int x, int y);

// Starts a move or a resize.
void move_begin(int x, int y, bool moving);

void move_track(int x, int y, bool autoscroll);
void move_drop(int x, int y);

void resize_track(int x, int y, drag_hit border);
void resize_drop(int x, int y, drag_hit border);

// Abandons a move or a resize without changing any region.
void cancel_region_drag();

} // namespace solvane
