// Lines, areas, polygons and clipping on the current target, in the current colour.
//
// Rectangles and lines are given row first. A rectangle leaves out its right and bottom edges, a line its last pixel.
// Coordinates are the target's own, except where a comment says that the region origin is added.
#pragma once

#include "graphics/draw/draw_state.h"

#include <span>

namespace solvane {

struct draw_point {
    int y = 0;
    int x = 0;
};

struct draw_rect {
    int top = 0;
    int left = 0;
    int bottom = 0;
    int right = 0;
};

struct line_ends {
    int y1 = 0;
    int x1 = 0;
    int y2 = 0;
    int x2 = 0;
};

// The part of the ellipse in `bounds` that runs counterclockwise from the ray through `start` to that through `end`.
struct arc_shape {
    draw_rect bounds;
    draw_point start;
    draw_point end;
};

// Fills with color_index::background, and with color_index::normal_background.
void erase_rect(int top, int left, int bottom, int right);
void erase_rect_normal_background(int top, int left, int bottom, int right);

// Erases the whole client area of the current document's window.
void fill_client_background();

void set_line_style(line_style style);

// A one-pixel line in the current line style, and a dotted one whatever the style.
void draw_styled_line(int y1, int x1, int y2, int x2);
void draw_dotted_line(int y1, int x1, int y2, int x2);
void draw_dot(int y, int x);

// Solid strokes. The pen is `width - 1` wide, but never thinner than a pixel.
void draw_line_width(const line_ends& line, int width);
void draw_arc(const arc_shape& arc, int width);

void fill_ellipse(const draw_rect& bounds);
void fill_polygon(std::span<const draw_point> points);

// Adds the region origin, and includes the right and bottom edges.
void draw_ellipse_outline(const draw_rect& bounds, line_style style);

// Collects a polyline of any length, or a polygon, and draws it by the current line style. Points are (x, y), and the
// region origin is added. After a polyline is flushed its last point starts the next one.
void polygon_begin(int x, int y);
void polygon_add_point(int x, int y);
void polygon_flush();

// The colour of line_style::brush_fill; each part is 0 to 255.
void set_fill_color_rgb(int red, int green, int blue);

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
