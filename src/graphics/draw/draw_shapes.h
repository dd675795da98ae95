// Lines, areas and clipping on the current target, in the current colour.
//
// Rectangles and lines are given row first. A rectangle leaves out its right and bottom edges, a line its last pixel.
// Coordinates are the target's own, except where a comment says that the region origin is added.
#pragma once

#include "graphics/draw/draw_state.h"
#include "platform/surface.h"

namespace solvane {

struct draw_rect {
    int top = 0;
    int left = 0;
    int bottom = 0;
    int right = 0;
};

// Fills with color_index::background, and with color_index::normal_background.
void erase_rect(int top, int left, int bottom, int right);
void erase_rect_normal_background(int top, int left, int bottom, int right);

// Erases the whole client area of the current document's window.
void fill_client_background();

void set_line_style(line_style style);

// The pattern of a pen that draws in the style.
platform::pen_style pen_style_of(line_style style);

// A one-pixel line in the current line style, and a dotted one whatever the style.
void draw_styled_line(int y1, int x1, int y2, int x2);
void draw_dotted_line(int y1, int x1, int y2, int x2);
void draw_dot(int y, int x);

// Narrows the clipping to a rectangle, or to the ellipse inside it, until the matching pop. Adds the region origin.
void push_clip(int top, int left, int bottom, int right, bool ellipse);
void pop_clip();

inline void push_clip_rect(int top, int left, int bottom, int right) {
    push_clip(top, left, bottom, right, false);
}

inline void pop_clip_rect() {
    pop_clip();
}

} // namespace solvane
