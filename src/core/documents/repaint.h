// Painting a document's regions, page lines and selection frames. With `only_if_stale` a region is
// drawn only when it has changed since it was last drawn.
#pragma once

#include <string_view>

namespace solvane {

struct box;
struct region_record;

// Paint what meets an area of the document, clipped to the view; null means the whole view.
void repaint_regions_in_box(int doc, const box* area, bool only_if_stale);
void repaint_marked_in_box(int doc, const box* area, bool only_if_stale);

// The same without clipping to the view.
void repaint_rect(int doc, const box& area, bool only_if_stale);

void repaint_document_view(int doc, bool only_if_stale);

// Paints what is stale in the current document's view, which in automatic mode calculates it.
void repaint_current_document();

// Erases the current document's window and paints all of it.
void refresh_document_view();

// Erase and paint again: an area in window coordinates, or everything from a document row down.
void repaint_box(const box& window_area);
void repaint_from_row(int row);

// Erases and paints the document area that a region has left, without calculating anything.
void repaint_vacated_area(const box& area);

// Erases and paints the whole view without calculating anything, for regions that moved in the middle of an edit or of
// a calculation; nothing while a file is read, or while the drawing goes elsewhere than to the window.
void repaint_view_as_it_is();

// Paints the list's current region at its own place.
void repaint_current_region(int doc);

// Paints every selected region; false when there is none.
bool repaint_marked_regions();

// Select or unselect a region and show it; show or remove the frames of all selected regions.
void highlight_region(region_record& region);
void unhighlight_region(region_record& region);
void highlight_selected_regions();
void unhighlight_selected_regions();

// The 2 x 2 dot that marks a region's anchor point while regions are shown.
void draw_anchor_dot(const region_record& region);

void toggle_region_outlines(int doc);
void erase_document_window();

// Shows the current region's nested list in the popup window, and hides it again, going back to
// the given document (-1: the one it was shown from).
void show_nested_region_list(std::string_view title);
void end_nested_region_view(int doc);

} // namespace solvane
