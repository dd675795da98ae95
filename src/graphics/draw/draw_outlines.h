// Shapes that are finer than the pixel grid, for signs that must stay handsome at any zoom and on paper.
// They are filled in the current colour, and the region origin is added.
#pragma once

#include "graphics/draw/draw_shapes.h"

#include <span>

namespace solvane {

// The pixel at row r and column c reaches from (c, r) to (c + 1, r + 1).
struct fine_point {
    double x = 0;
    double y = 0;
};

// A point on the centre line of a stroke, and how wide the stroke is there.
struct stroke_point {
    fine_point at;
    double width = 0;
};

void fill_outline(std::span<const fine_point> outline);

// A smooth stroke of varying width. Draw the two sides of a sharp corner as two strokes.
void fill_stroke(std::span<const stroke_point> centre_line);
void fill_stroke(fine_point from, fine_point to, double width);

void fill_disc(fine_point centre, double radius);

// A rule or a block: whole pixels, never smoothed.
void fill_block(const draw_rect& area);
void fill_block(const draw_rect& area, color_value color);

// A straight stroke of a sign, such as the bar of a fraction. In a view that shows a document unit as a pixel or more
// it is a block; a smaller view would round it up to whole pixels, far darker than the letters beside it, and so it
// is smoothed there at its own weight.
void fill_sign_block(const draw_rect& area);

} // namespace solvane
