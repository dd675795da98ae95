// Painting a document's regions, page lines and selection frames.

#include "core/documents/repaint.h"

#include "core/base/scoped_value.h"
#include "core/documents/document.h"
#include "core/documents/document_windows.h"
#include "core/documents/draw_origin.h"
#include "core/documents/scrolling.h"
#include "core/documents/view.h"
#include "core/files/settings.h"
#include "core/files/worksheet_file.h"
#include "core/regions/marked_regions.h"
#include "core/regions/region_kind.h"
#include "core/regions/region_list.h"
#include "core/regions/selection.h"
#include "core/tree/eqn_region.h"
#include "equation/edit/editor_state.h"
#include "equation/layout/paint.h"
#include "eval/recalc/recalculation.h"
#include "graphics/draw/draw_marks.h"
#include "graphics/print/page_layout.h"
#include "graphics/print/printer_setup.h"
#include "platform/window.h"
#include "shell/services.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

namespace solvane {
namespace {

// An equation's cursor frame and the fill of shown regions reach this far beyond a region's box.
constexpr int region_halo = 2;

enum class which_regions { all, selected };

bool painting_the_window() {
    return !draw_state.recording && !is_printing();
}

// The anchor dots, the frames of regions and the page lines are the screen's own: a copy of the window leaves them out.
bool drawing_screen_marks() {
    return painting_the_window() && !copying_window();
}

// The window place of a frame round a document box; none while a file is read, or when the box is out of view.
std::optional<box> visible_frame(const box& bounds) {
    if (worksheet_reading.reading_file || !boxes_overlap(bounds, document_at().visible_box))
        return std::nullopt;
    return doc_to_window(bounds);
}

// An inverting frame: drawing it twice takes it away.
void highlight_box(const box& bounds) {
    if (const std::optional<box> frame = visible_frame(bounds))
        draw_inverse_dotted_frame(frame->left, frame->top, frame->right, frame->bottom);
}

// A frame in the background colour, over the place of one drawn by highlight_box.
void unhighlight_box(const box& bounds) {
    if (const std::optional<box> frame = visible_frame(bounds))
        erase_frame(frame->left, frame->top, frame->right, frame->bottom);
}

// The frame lies on the region's edge, or at some zooms partly beyond it: it goes in the window's background, and
// painting the region again gives back the contents and the region's own box under it.
void remove_frame(const region_record& region) {
    if (worksheet_reading.reading_file || !region.data || !boxes_overlap(region.bounds, document_at().visible_box))
        return;
    unhighlight_box(region.bounds);
    const scoped_value suppressed(eqn_context.recalc_suppressed, true);
    const saved_draw_origin origin;
    set_origin_for_box(region.bounds);
    region_kind_descriptor(region.type).draw(region.data, false);
    draw_anchor_dot(region);
}

void paint_region(region_record& region, bool outline, bool only_if_stale) {
    if (worksheet_reading.reading_file || !region.data)
        return;
    region_kind_descriptor(region.type).draw(region.data, only_if_stale);
    if (region.data.equation() == nullptr && painting_the_window())
        redraw_error_texts_over(region, region.bounds);
    if (!copying_window() && (outline || (region.selected && painting_the_window() && !selection_drag.moving)))
        highlight_box(region.bounds);
    draw_anchor_dot(region);
}

void paint_region_in_place(region_record& region, bool outline, bool only_if_stale) {
    rcbl_seek(this_document, &region);
    set_origin_for_box(region.bounds);
    paint_region(region, outline, only_if_stale);
}

// An equation that is drawn has all above it calculated first. Asking once for the last of many
// saves a walk through the document for each.
void calculate_before_painting(const std::vector<region_record*>& regions) {
    const auto last = std::find_if(regions.rbegin(), regions.rend(), [](const region_record* region) {
        return region->data.equation() != nullptr && region->data.equation()->flags.needs_recalc;
    });
    if (last != regions.rend())
        recalculate_document_from((*last)->data.equation());
}

// A hard page break is a line across the window, wherever its box is.
bool meets_area(const region_record& region, const box& area) {
    if (region.bounds.top > area.bottom || region.bounds.bottom < area.top)
        return false;
    return boxes_overlap(region.bounds, area) || is_hard_page_break(region);
}

// The boundaries of the pages that follow one starting at `page_top`, above the row `end`.
void draw_page_lines(int page_top, int end, const box& area) {
    const int length = page_length();
    const int pages_above = std::max(area.top - 1 - page_top, 0) / length;
    for (int row = page_top + (pages_above + 1) * length; row < end && row <= area.bottom; row += length) {
        const int y = row + view_row_offset(this_document);
        draw_dotted_line(y, 0, y, document_at().window_box.right + 1);
    }
}

void draw_page_lines(const box& area) {
    if (page_length() <= 0)
        return;
    int page_top = 0;
    for (const region_record& region : regions_of(this_document)) {
        if (region.bounds.top <= area.bottom && is_hard_page_break(region)) {
            draw_page_lines(page_top, region.bounds.top, area);
            page_top = region.bounds.top;
        }
    }
    draw_page_lines(page_top, area.bottom + 1, area);
}

void draw_margin_line(void (*draw)(int, int, int, int), int column) {
    if (column <= view_left() || column >= view_right())
        return;
    const int x = column + view_col_offset(this_document);
    draw(0, x, document_at().window_box.bottom + 1, x);
}

void draw_margin_lines() {
    set_line_style(line_style::solid);
    draw_margin_line(draw_styled_line, page_get_right_edge(this_document));
    draw_margin_line(draw_dotted_line, printable_width(0));
}

// All of them, since regions are painted whole and may cover a line outside the area in question.
void draw_page_and_margin_lines() {
    if (!drawing_screen_marks())
        return;
    set_draw_color(color_index::olive);
    draw_page_lines(document_at().visible_box);
    draw_margin_lines();
    set_draw_color(color_index::equation);
}

// An equation wipes its whole box when it is painted. Only the one being edited is meant to stay in front.
bool will_wipe_neighbours(const region_record& region, bool only_if_stale) {
    const eqn_region* equation = region.data.equation();
    if (equation == nullptr || equation == eqn_editor.edited_equation || !painting_the_window())
        return false;
    return !only_if_stale || equation->flags.needs_recalc || equation->flags.needs_layout;
}

bool meets_any(const region_record& region, const std::vector<box>& areas) {
    return boxes_overlap(region.bounds, document_at().visible_box) &&
           std::ranges::any_of(areas, [&region](const box& area) { return boxes_overlap(region.bounds, area); });
}

// A region that an earlier one has wiped is painted again, even if it is up to date or outside the area.
void paint_regions(const box& area, which_regions which, bool only_if_stale) {
    const saved_list_cursor cursor(this_document);
    const saved_draw_origin origin;
    std::vector<box> wiped;
    for (region_record& region : regions_of(this_document)) {
        const bool damaged = meets_any(region, wiped);
        if (!damaged && !((which == which_regions::all || region.selected) && meets_area(region, area)))
            continue;
        const bool may_skip = only_if_stale && !damaged;
        const bool wipes = will_wipe_neighbours(region, may_skip);
        paint_region_in_place(region, document_at().outlines, may_skip);
        if (wipes)
            wiped.push_back(region.bounds);
    }
}

void paint_area(const box& area, which_regions which, bool only_if_stale) {
    paint_regions(area, which, only_if_stale);
    draw_page_and_margin_lines();
    update_caret_position(this_document);
}

void paint_visible_part(int doc, const box* area, which_regions which, bool only_if_stale) {
    const document_scope scope(doc);
    const box visible = document_at().visible_box;
    if (area == nullptr)
        paint_area(visible, which, only_if_stale);
    else if (boxes_overlap(*area, visible))
        paint_area(intersect_boxes(*area, visible), which, only_if_stale);
}

// The background colour is one for all documents, so it is chosen again before each erasure.
void choose_background() {
    const bool wanted = doc_show_regions(this_document);
    if (wanted && !highlight_active())
        show_highlight_background();
    else if (!wanted && highlight_active())
        show_normal_background();
}

// The whole view is painted now, which answers whatever the window still waited to have painted.
void withdraw_paint_requests() {
    platform::window* window = document_window(this_document);
    if (window != nullptr && painting_the_window())
        window->validate();
}

} // namespace

void repaint_regions_in_box(int doc, const box* area, bool only_if_stale) {
    paint_visible_part(doc, area, which_regions::all, only_if_stale);
}

void repaint_marked_in_box(int doc, const box* area, bool only_if_stale) {
    paint_visible_part(doc, area, which_regions::selected, only_if_stale);
}

void repaint_rect(int doc, const box& area, bool only_if_stale) {
    const document_scope scope(doc);
    paint_area(area, which_regions::all, only_if_stale);
}

void repaint_document_view(int doc, bool only_if_stale) {
    repaint_regions_in_box(doc, nullptr, only_if_stale);
}

void repaint_current_document() {
    repaint_document_view(this_document, true);
}

void refresh_document_view() {
    if (settings_reading())
        return;
    withdraw_paint_requests();
    erase_document_window();
    repaint_document_view(this_document, false);
}

void repaint_box(const box& window_area) {
    if (!boxes_overlap(window_area, document_at().window_box))
        return;
    const box area = intersect_boxes(window_area, document_at().window_box);
    choose_background();
    erase_rect(area.top, area.left, area.bottom + 1, area.right + 1);

    // A region just outside the area may have had its halo erased.
    box reach = window_to_doc(area);
    reach = {reach.top - region_halo, reach.left - region_halo, reach.bottom + region_halo, reach.right + region_halo};
    repaint_regions_in_box(this_document, &reach, false);
}

void repaint_from_row(int row) {
    box area = document_at().window_box;
    area.top = row + view_row_offset(this_document);
    if (area.top <= area.bottom)
        repaint_box(area);
}

void repaint_vacated_area(const box& area) {
    const scoped_value suppressed(eqn_context.recalc_suppressed, true);
    const box frame = doc_to_window(area);
    repaint_box(
        {frame.top - region_halo, frame.left - region_halo, frame.bottom + region_halo, frame.right + region_halo});
}

void repaint_view_as_it_is() {
    if (!worksheet_reading.reading_file && painting_the_window() && !draw_state.offscreen && !copying_window())
        repaint_vacated_area(document_at().visible_box);
}

void repaint_current_region(int doc) {
    const document_scope scope(doc);
    if (region_record* region = rcbl_current(this_document))
        paint_region_in_place(*region, false, false);
}

bool repaint_marked_regions() {
    const saved_list_cursor cursor(this_document);
    const saved_draw_origin origin;
    const std::vector<region_record*> regions = marked_regions();
    calculate_before_painting(regions);
    for (region_record* region : regions)
        paint_region_in_place(*region, false, false);
    return !regions.empty();
}

void highlight_region(region_record& region) {
    if (!std::exchange(region.selected, true))
        highlight_box(region.bounds);
}

void unhighlight_region(region_record& region) {
    if (std::exchange(region.selected, false) && !document_at().outlines)
        remove_frame(region);
}

void highlight_selected_regions() {
    for (const region_record* region : marked_regions())
        highlight_box(region->bounds);
}

void unhighlight_selected_regions() {
    if (document_at().outlines)
        return;
    for (const region_record* region : marked_regions())
        remove_frame(*region);
    draw_page_and_margin_lines();
}

void draw_anchor_dot(const region_record& region) {
    if (!doc_show_regions(this_document) || !drawing_screen_marks())
        return;
    const sheet_point anchor = doc_to_window(anchor_point(region.bounds));
    for (const int row : {anchor.row - 1, anchor.row}) {
        for (const int column : {anchor.column - 1, anchor.column})
            draw_dot(row, column);
    }
}

void toggle_region_outlines(int doc) {
    const document_scope scope(doc);
    document_at().outlines = !document_at().outlines;
    refresh_document_view();
}

void erase_document_window() {
    if (!painting_the_window())
        return;
    choose_background();
    fill_client_background();
}

void show_nested_region_list(std::string_view title) {
    const region_record* region = rcbl_current(this_document);
    if (region == nullptr || region->nested_list == 0)
        return;
    const int owner = current_document();
    const box place = doc_to_window(region->bounds);
    enter_scratch_document(region->nested_list);
    const box contents = regions_bounding_box(this_document).value_or(box{});
    show_popup_window(owner, place, contents.right, contents.bottom, title);
    refresh_document_view();
}

void end_nested_region_view(int doc) {
    hide_popup_window();
    leave_scratch_document(doc);
}

} // namespace solvane
