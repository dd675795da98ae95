// How a document maps onto its window: coordinates, zoom, hit tests, extent and page numbers.

#include "core/documents/view.h"

#include "core/documents/document.h"
#include "core/documents/repaint.h"
#include "core/documents/scrolling.h"
#include "core/regions/marked_regions.h"
#include "core/regions/region_kind.h"
#include "core/regions/region_list.h"
#include "equation/edit/cursor.h"
#include "graphics/draw/draw_state.h"
#include "graphics/print/page_layout.h"
#include "graphics/print/printer_setup.h"

#include <algorithm>
#include <vector>

namespace solvane {
namespace {

// How far past the scrolling limits a document's extent may reach.
constexpr int extent_rows_past_limit = 24;
constexpr int extent_columns_past_limit = 79;

// The parts of a document slot that painting into a picture replaces or may disturb.
struct saved_view {
    box window_box;
    box visible_box;
    sheet_point cross;
};

// A stack, so pictures can nest; the view pushed last is restored first.
std::vector<saved_view> views_under_pictures;

sheet_point view_offset(int doc) {
    const document_slot& slot = document_at(doc);
    // Added to a document point, this gives the window point: with window top 0 and visible top
    // 200, the offset is -200 and row 250 appears at row 50.
    return {slot.window_box.top - slot.visible_box.top, slot.window_box.left - slot.visible_box.left};
}

void set_window_box(document_slot& slot, const box& window, sheet_point view_corner) {
    slot.window_box = window;
    // The visible box is the window box moved, never resized, so a single offset maps every point
    // between the two.
    slot.visible_box = moved_by(window, view_corner - sheet_point{window.top, window.left});
}

int scale_length(int length, int numerator, int denominator) {
    // The product is formed in 64 bits because it may not fit an int even when the result does.
    // The division drops the fraction: 5 scaled by 3/2 gives 7.
    return static_cast<int>(std::int64_t{length} * numerator / denominator);
}

sheet_extent capped_extent(int doc, const std::optional<box>& area) {
    if (!area)
        return {};
    const sheet_extent limit = scrollable_extent(doc);
    // With a row limit of 1000, a region reaching to 1100 counts only up to 1024. Negative edges
    // count as 0.
    return {.right = std::clamp(area->right, 0, limit.right + extent_columns_past_limit),
            .bottom = std::clamp(area->bottom, 0, limit.bottom + extent_rows_past_limit)};
}

// The right ends of the strips that are printed side by side, up to the one that reaches `right`.
// Without a printer there is just one, of any width.
std::vector<int> strip_ends(int right) {
    std::vector<int> ends;
    for (int x = 0; x < right;) {
        const int end = printable_width(x);
        // An end that does not lie beyond x would loop for ever, so the rest is taken as one
        // strip. The last end may lie past `right`, and a `right` of 0 gives no strips.
        x = end > x ? end : right;
        ends.push_back(x);
    }
    return ends;
}

} // namespace

sheet_point window_to_doc(sheet_point point) {
    return point - view_offset(this_document);
}

sheet_point doc_to_window(sheet_point point) {
    return point + view_offset(this_document);
}

box window_to_doc(const box& bounds) {
    // The converted zero point is exactly the shift that the whole box needs.
    return moved_by(bounds, window_to_doc(sheet_point{}));
}

box doc_to_window(const box& bounds) {
    return moved_by(bounds, view_offset(this_document));
}

int view_row_offset(int doc) {
    return view_offset(doc).row;
}

int view_col_offset(int doc) {
    return view_offset(doc).column;
}

int unzoom_length(int doc, int pixels) {
    return scale_length(pixels, normal_zoom, doc_zoom(doc));
}

int zoom_length(int doc, int units) {
    return scale_length(units, doc_zoom(doc), normal_zoom);
}

void set_doc_window_rect(int doc, int top, int left, int bottom, int right) {
    const document_scope scope(doc);
    document_slot& slot = document_at();
    // The view keeps its top left corner, so a change of size only uncovers or hides sheet at the
    // right and bottom.
    set_window_box(slot, {top, left, bottom, right, top, left}, {slot.visible_box.top, slot.visible_box.left});
    // True means that the crosshair no longer fitted the view and was moved, so the equation
    // cursor no longer belongs to its place.
    if (clamp_crosshair(this_document, slot.cross.row, slot.cross.column))
        clear_eqn_cursor();
    update_caret_position(this_document);
}

int view_height(int doc) {
    const box& window = document_at(doc).window_box;
    // Both edges belong to the box, so rows 0 to 299 make a height of 300.
    return window.bottom - window.top + 1;
}

int view_width(int doc) {
    const box& window = document_at(doc).window_box;
    return window.right - window.left + 1;
}

int cross_row() {
    return document_at().cross.row;
}

int cross_col() {
    return document_at().cross.column;
}

int view_top() {
    return document_at().visible_box.top;
}

int view_left() {
    return document_at().visible_box.left;
}

int view_bottom() {
    return document_at().visible_box.bottom;
}

int view_right() {
    return document_at().visible_box.right;
}

void apply_doc_zoom(int percent) {
    if (percent < smallest_zoom || percent > largest_zoom)
        return;
    document_slot& slot = document_at();
    // The window's size in screen pixels must be worked out while the old zoom is still stored. A
    // right edge of 600 at twice normal zoom is 1200 pixels, which becomes 1200 units at normal
    // zoom.
    const int screen_width = zoom_length(this_document, slot.window_box.right);
    const int screen_height = zoom_length(this_document, slot.window_box.bottom);
    slot.zoom = percent;
    set_document_zoom_mapping();
    set_doc_window_rect(this_document, 0, 0, unzoom_length(this_document, screen_height),
                        unzoom_length(this_document, screen_width));
    refresh_document_view();
}

void push_view_for_picture(const box& window_box) {
    document_slot& slot = document_at();
    views_under_pictures.push_back({slot.window_box, slot.visible_box, slot.cross});
    // The new corner is converted with the old offset, so the offset itself stays the same:
    // regions keep their drawing positions and only the part that counts as visible changes.
    set_window_box(slot, window_box, window_to_doc(sheet_point{window_box.top, window_box.left}));
}

void pop_view_after_picture() {
    // A pop without a matching push does nothing.
    if (views_under_pictures.empty())
        return;
    // The view goes back into the current document, so that must be the one that was current at
    // the push.
    document_slot& slot = document_at();
    slot.window_box = views_under_pictures.back().window_box;
    slot.visible_box = views_under_pictures.back().visible_box;
    slot.cross = views_under_pictures.back().cross;
    views_under_pictures.pop_back();
}

region_record* region_at_box(int doc, const box& area) {
    // Where several regions overlap the area, the first in list order is returned.
    for (region_record& region : regions_of(doc)) {
        if (boxes_overlap(region.bounds, area))
            return &region;
    }
    return nullptr;
}

region_type region_type_at_box(int doc, const box& area) {
    return region_type_of(region_at_box(doc, area));
}

region_record* find_region_at_cross(int doc) {
    // Where regions overlap, the one last worked on wins.
    region_record* region = rcbl_current(doc);
    if (region == nullptr || !box_holds(region->bounds, document_at(doc).cross))
        region = region_at_box(doc, cross_box(doc));
    // The list is moved to the result, so callers can go on with the current region. The seek is
    // made with null too, when nothing lies at the crosshair.
    rcbl_seek(doc, region);
    return region;
}

bool marked_region_in_box(const box& area) {
    return std::ranges::any_of(marked_regions(), [&](const region_record* region) {
        // A selected hard page break never counts as a hit, even if its box overlaps the area.
        return !is_hard_page_break(*region) && boxes_overlap(region->bounds, area);
    });
}

region_record* add_region_at_cross(region_type type) {
    return add_region(this_document, cross_box(this_document), type, nullptr);
}

sheet_extent scrollable_extent(int doc) {
    const sheet_extent limit{.right = doc_col_limit(doc), .bottom = doc_row_limit(doc)};
    // A book keeps its fixed limits whatever it contains; documents of other kinds grow with their
    // regions.
    const std::optional<box> area = doc_kind(doc) == document_kind::book ? std::nullopt : regions_bounding_box(doc);
    if (!area)
        return limit;
    // Each direction is extended on its own, leaving two grid steps free beyond the furthest
    // region.
    return {.right = area->right > limit.right ? area->right + 2 * grid_step_x : limit.right,
            .bottom = area->bottom > limit.bottom ? area->bottom + 2 * grid_step_y : limit.bottom};
}

sheet_extent document_extent(int doc) {
    return capped_extent(doc, regions_bounding_box(doc));
}

sheet_extent marked_extent(int doc) {
    const document_scope scope(doc);
    return capped_extent(this_document, marked_regions_box());
}

int page_number_at(int row) {
    const int length = page_length();
    // Without a page length only hard breaks divide the document. Negative distances count as no
    // pages.
    const auto whole_pages = [&](int rows) { return length > 0 ? std::max(rows, 0) / length : 0; };
    int page = 1;
    int page_base = 0;
    for (const region_record& region : regions_of(this_document)) {
        const int anchor_row = region.bounds.anchor_row;
        // Stopping here relies on the list being ordered by anchor row.
        if (anchor_row > row)
            break;
        if (is_hard_page_break(region)) {
            // A break exactly one page down ends that page; it does not add an empty one.
            const int rows = anchor_row - page_base;
            // With pages of 100 rows, a break at row 100 starts page 2. A break at row 250 passes
            // two whole pages and adds one, so it starts page 4, and row 370 is then on page 5.
            page += 1 + (rows > length ? whole_pages(rows) : 0);
            page_base = anchor_row;
        }
    }
    return page + whole_pages(row - page_base);
}

int current_page_number(int doc) {
    const document_scope scope(doc);
    // Measured a little down from the top, since show_page_at leaves the top two rows above a
    // boundary, where the top row itself still counts as the page before.
    return page_number_at(view_top() + home_position.row);
}

page_range document_page_range(int doc) {
    const document_scope scope(doc);
    return {1, page_number_at(document_extent(this_document).bottom)};
}

int page_strip_count(int doc) {
    return static_cast<int>(strip_ends(document_extent(doc).right).size());
}

int page_strip_of_crosshair(int doc) {
    // The extra column makes sure of at least one strip, even in an empty document.
    const std::vector<int> ends = strip_ends(document_extent(doc).right + 1);
    // Finds the first strip whose end is not left of the crosshair. With ends at 500 and 1000,
    // column 500 is in strip 1 and column 501 in strip 2; beyond the last end the answer is 1.
    const auto strip = std::ranges::lower_bound(ends, document_at(doc).cross.column);
    return strip != ends.end() ? static_cast<int>(strip - ends.begin()) + 1 : 1;
}

} // namespace solvane
