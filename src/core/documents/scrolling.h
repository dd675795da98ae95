// Moving the crosshair and scrolling the view. Positions are document coordinates; functions
// without a document argument work on the current one.
#pragma once

#include "core/documents/grid.h"

namespace solvane {

struct box;

enum class move_mode { absolute, relative };

// Moves the crosshair, to the nearest grid point or exactly, and removes the equation cursor.
// Returns true when it moved; a point outside the view is refused.
bool move_cross(int doc, int row, int column, move_mode mode = move_mode::absolute);
bool move_cross_unsnapped(int doc, int row, int column, move_mode mode = move_mode::absolute);

// Moves it to the nearest grid point, first scrolling as little as will show that; true when it got there.
bool move_cross_scrolling(sheet_point target);

// Stores the nearest crosshair position inside the view; true when that differs from the one given.
bool clamp_crosshair(int doc, int row, int column);

// Snaps the crosshair and makes it the drawing layer's text position.
void update_caret_position(int doc);

// One grid step in blank space; from an active region, to just outside it.
void cross_up();
void cross_down();
void cross_left();
void cross_right();

// Moves the crosshair to an offset from the current region's anchor point, scrolling if need be.
void move_cross_from_region(int rows, int columns);

// Scrolls so that a box is seen and puts the crosshair on its anchor point; true when it got there.
bool scroll_box_into_view(const box& bounds);

// Bring a region into view, chosen by list order.
void goto_region_before(int row, int column);
void goto_region_after(int row, int column);
void goto_first_region();
void goto_last_region();

// Scrolls within the document's limits. The crosshair keeps its place in the window.
void scroll_document(int doc, int row, int column, move_mode mode);

// Scroll no further than the regions reach; in blank space the crosshair keeps its place on the sheet.
void scroll_rows_limited(int rows);
void scroll_cols_limited(int columns);

// Move the crosshair, scrolling when it would leave the view.
void scroll_rows(int rows);
void scroll_cols(int columns);

// For drags: the document point nearest to a window point that may lie outside the window. With
// `autoscroll` the view first moves two grid steps towards it.
sheet_point clamp_point_to_view(int x, int y, bool autoscroll);

// By a number of pages, or with 0 to the nearest page boundary.
void scroll_page_up(int pages);
void scroll_page_down(int pages);
void goto_page(int page);

// Moves the window's pixels as the view moves by this much, and paints what is uncovered.
void scroll_document_window(int rows, int columns);

// Only the book window has scroll bars.
void update_scroll_bars(int doc);
void set_document_scroll_pos(int total, int position, bool vertical);

} // namespace solvane
