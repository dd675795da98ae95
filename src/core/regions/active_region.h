// The active region, in which an editor is working, and the marked range: the current document's
// editing state. `select_document` swaps it whole.
#pragma once

#include "core/documents/grid.h"
#include "core/regions/region.h"

namespace solvane {

struct editing_state {
    region_data active_region_data;
    box active_region_box{}; // absolute, as it was on activation
    region_type active_region_type = region_type::none;
    region_record* active_region = nullptr;

    // Raised by whatever moves the crosshair or the view; activation acts only while it is not 0.
    int cursor_moved_count = 1;
    sheet_point insertion_offset; // the crosshair, relative to the active region's anchor point

    // How far the active region, with those after it, has gone down since it became active, so as to be seen below
    // the top of the page. Undoing or deleting what made it reach up takes them back up as far.
    int rows_brought_down = 0;

    // The selection is the selected regions from the first to the last; both null when empty.
    region_record* marked_first = nullptr;
    region_record* marked_last = nullptr;

    region_record* mark_anchor = nullptr; // set by the first of two `markreg` commands
};

inline editing_state editing;

[[nodiscard]] inline bool in_blank_space() {
    return editing.active_region_type == region_type::none;
}

[[nodiscard]] inline bool editing_text() {
    return editing.active_region_type == region_type::text;
}

// Makes the active region, if any, the list's current one and sets the draw origin for it, as its
// editor expects.
void turn_to_active_region();

// True while the editor of that kind has its cursor in a region.
[[nodiscard]] bool editing_in_progress(region_type type);

// When the crosshair has moved: ends editing in the active region and begins it in the one under
// the crosshair.
void activate_region_at_cursor();

// Leaves the active region; false when there was none.
bool end_region_editing();
// The same, giving the region that was left; null if none was active, or if it was empty and so is gone.
[[nodiscard]] region_record* leave_and_find_active_region();

// Puts the crosshair at a document point without snapping, scrolls to it and activates what is there.
void move_cursor_to_point(int row, int column);

// Makes a region (or none) the active one without telling any editor.
void set_active_region(region_record* region, sheet_point offset = {});

// The active region is an equation with nothing in it, as typing in blank space begins one and an undo may leave it.
// It is only the place where typing goes: it takes no room, no file holds it, and it goes when its editing ends.
[[nodiscard]] bool is_empty_active_equation(const region_record& region);

// Drops every reference that the editing state and the selection hold to a region about to go.
void forget_region(const region_record& region);

// A region's anchor point, and a box relative to it in document or in window coordinates.
[[nodiscard]] sheet_point get_region_origin(const region_record* region);
[[nodiscard]] box region_box_to_doc(const region_record* region, const box& relative);
[[nodiscard]] box region_box_to_window(const region_record* region, const box& relative);

} // namespace solvane
