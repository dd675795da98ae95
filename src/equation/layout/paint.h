// Painting a laid-out equation on the current drawing target, at the draw origin.
#pragma once

#include "graphics/draw/draw_shapes.h"

namespace solvane {

struct box;
struct eqn_region;
struct region_record;

// Notes the equation's extent before a new layout, so that the next paint erases what is no longer covered.
void remember_old_box(eqn_region* equation);
void forget_old_box();

// Paints the equation and, when it is the one being edited, the cursor and the status hint.
void paint_equation_region(eqn_region* equation);

// remember_old_box, layout_equation and paint_equation_region. Nothing for null or a region without a root.
void refresh_equation_region(eqn_region* equation);

// Shows what a long drawing has put into the region's bitmap so far.
void flush_region_bitmap();

// Asks for the region that is being painted to be laid out and painted once more afterwards.
void request_region_repaint();

// The error messages of other equations that reach into this area of the document are drawn again in front of what
// has just been painted there.
void redraw_error_texts_over(const region_record& painted, const box& area);

// Erases on the window a rectangle given relative to the region's anchor, or the whole equation.
void erase_region_rect(const eqn_region* equation, const draw_rect& area);
void erase_root_box(const eqn_region* equation);

// Clears a rectangle inside the region being drawn, on any target. Adds the draw origin.
void erase_region_background(const draw_rect& area);

// The four one-pixel sides of a rectangle, corners included. Adds the draw origin.
void draw_rect_lines(int top, int left, int bottom, int right);

} // namespace solvane
