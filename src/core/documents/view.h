// How a document maps onto its window: coordinates, zoom, hit tests, extent and page numbers.
// Window coordinates are document units measured from the window's top-left corner.
#pragma once

#include "core/documents/grid.h"
#include "core/regions/region.h"

namespace solvane {

// For the current document.
[[nodiscard]] sheet_point window_to_doc(sheet_point point);
[[nodiscard]] sheet_point doc_to_window(sheet_point point);
[[nodiscard]] box window_to_doc(const box& bounds);
[[nodiscard]] box doc_to_window(const box& bounds);

// What is added to a document's rows and columns to draw them.
[[nodiscard]] int view_row_offset(int doc);
[[nodiscard]] int view_col_offset(int doc);

// Screen pixels to document units, and back.
[[nodiscard]] int unzoom_length(int doc, int pixels);
[[nodiscard]] int zoom_length(int doc, int units);

// Stores the window's size; the view keeps its top-left corner and the crosshair stays inside it.
void set_doc_window_rect(int doc, int top, int left, int bottom, int right);

[[nodiscard]] int view_height(int doc);
[[nodiscard]] int view_width(int doc);

// The current document's crosshair and visible box.
[[nodiscard]] int cross_row();
[[nodiscard]] int cross_col();
[[nodiscard]] int view_top();
[[nodiscard]] int view_left();
[[nodiscard]] int view_bottom();
[[nodiscard]] int view_right();

// Zooms the current document and repaints it; a percentage out of range is ignored.
void apply_doc_zoom(int percent);

// Bracket the drawing of part of the current document into a metafile or onto paper: the given
// box stands in for the window box meanwhile.
void push_view_for_picture(const box& window_box);
void pop_view_after_picture();

// The first region that meets an area; null or `none` when there is none.
[[nodiscard]] region_record* region_at_box(int doc, const box& area);
[[nodiscard]] region_type region_type_at_box(int doc, const box& area);

// The region under the crosshair, which becomes the list's current region; null when none.
region_record* find_region_at_cross(int doc);

// True when a selected region other than a hard page break meets the area.
[[nodiscard]] bool marked_region_in_box(const box& area);

// A new region without data at the current document's crosshair.
region_record* add_region_at_cross(region_type type);

struct sheet_extent {
    int right = 0;
    int bottom = 0;
};

// What the view can be moved over: the document's limits, or more where a worksheet's regions pass them.
[[nodiscard]] sheet_extent scrollable_extent(int doc);

// How far all regions, or the selected ones, reach; capped a little beyond the scrolling limits.
[[nodiscard]] sheet_extent document_extent(int doc);
[[nodiscard]] sheet_extent marked_extent(int doc);

struct page_range {
    int first = 1;
    int last = 1;
};

[[nodiscard]] int page_number_at(int row); // in the current document
[[nodiscard]] int current_page_number(int doc);
[[nodiscard]] page_range document_page_range(int doc);

// How many pages side by side the document needs, and which of them (from 1) holds the crosshair.
[[nodiscard]] int page_strip_count(int doc);
[[nodiscard]] int page_strip_of_crosshair(int doc);

} // namespace solvane
