// Selecting with the mouse: a rubber band over blank space, text in the active text region, or an
// action inside a plot or an output table. Arguments named x and y are window coordinates.
#pragma once

#include "core/documents/grid.h"

namespace solvane {

struct box;
struct expr_node;
struct region_record;

enum class selection_mode { none, inside_equation, text, rubber_band };

struct drag_state {
    selection_mode mode = selection_mode::none;
    sheet_point start; // document coordinates
    sheet_point current;
    bool band_drawn = false; // an inverting band is on the screen; the plot zoom uses it too
    bool scrolled = false;   // the drag has scrolled the view, so painting may skip costly work
    bool moving = false;     // regions are being moved or resized: outlines replace the frames
};

inline drag_state selection_drag;

void drag_begin(int x, int y);
void drag_track(int x, int y);
void drag_end();

// A click with Ctrl extends the selection up to a region; with Shift it toggles one.
void rubber_band_select(sheet_point document_point, bool with_ctrl);

void set_drag_mode_rubber_band();
void reset_selection_drag();

[[nodiscard]] bool selection_has_author_region();

// Inverting outlines between two document points; drawing one again removes it.
void xor_rect_doc(int x1, int y1, int x2, int y2);
void xor_ellipse_doc(int x1, int y1, int x2, int y2);
void xor_line_doc(int x1, int y1, int x2, int y2);

} // namespace solvane
