// Marks that lie over the document: rubber bands, selection frames, the crosshair and the equation cursor.
// Whatever is inverted here is pixel-exact, so that drawing it twice removes it.
#pragma once

#include "graphics/draw/draw_shapes.h"

namespace solvane {

struct box;
struct eqn_region;
struct expr_node;

// Dotted rubber bands between two points (x, y) of the target.
void xor_rectangle(int x1, int y1, int x2, int y2);
void xor_ellipse(int x1, int y1, int x2, int y2);
void xor_line(int x1, int y1, int x2, int y2);

// A dotted frame in the inverse of the background colour, and the solid frame in the background that removes it.
void draw_inverse_dotted_frame(int x1, int y1, int x2, int y2);
void erase_frame(int x1, int y1, int x2, int y2);

void invert_rect(const draw_rect& area);

// Inverts the box grown by one pixel on every side.
void invert_region_frame(const box& area);

// The green hatch over the node of a region that is being calculated; a second call removes it.
void toggle_region_hatch(const eqn_region& equation, const expr_node& node);

// The cyan hatch that stands in for a large region while the view is moving.
void fill_region_hatch(const eqn_region& equation, const expr_node& node);

// Shows or removes the insertion crosshair at the text position. Nothing happens while a region is being edited.
void draw_crosshair(bool show);

// The bar of the equation caret inside a name. After the last character it stands wholly beside it, so an equation's
// root leaves that much room after its last name.
inline constexpr int insertion_bar_width = 2;

// Draws the mark of the equation cursor: a bar inside a name, else a frame round the node. Adds the region origin.
// Neither draws while a copy of the window is drawn.
void draw_insertion_bars();

// The same by inverting: a second call removes the mark. A call after draw_insertion_bars leaves white where that mark
// was, and so takes what it covered with it; a picture without the mark is drawn afresh instead.
void toggle_insertion_bars();

} // namespace solvane
