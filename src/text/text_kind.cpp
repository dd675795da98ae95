// The row of the region kind table for texts.

#include "core/documents/document.h"
#include "core/documents/view.h"
#include "core/regions/region_ids.h"
#include "core/regions/region_kind.h"
#include "core/regions/selection.h"
#include "shell/services.h"
#include "text/text_editor.h"
#include "text/text_region.h"

namespace solvane {
namespace {

// The text editor takes a drag as a box from its start to its end, relative to the region.
box text_span(const region_record& region, sheet_point end) {
    // For a region anchored at row 100, column 150, a drag begun at row 120, column 200 starts at
    // 20, 50.
    const sheet_point from = selection_drag.start - anchor_point(region.bounds);
    const sheet_point to = end - anchor_point(region.bounds);
    // The corners are not sorted: after an upward drag the bottom lies above the top. The last two
    // fields repeat the start as the anchor.
    return {from.row, from.column, to.row, to.column, from.row, from.column};
}

void drag_over_text(region_record& region, drag_phase phase, sheet_point previous) {
    // While the mouse moves only the highlight changes, from the previous box to the present one,
    // both with the same start. The editor's marks are set in the other phases.
    if (phase == drag_phase::move) {
        emphasize_text(region, text_span(region, previous), text_span(region, selection_drag.current));
        return;
    }
    set_marks_from_pixel_box(region, text_span(region, selection_drag.current));
    // The font bar waits for the button's release, when the selection is final.
    if (phase == drag_phase::up)
        update_font_bar();
}

// Only the width of a text, and of a text of the reader's own, can be dragged.
region_resizing text_resizing(region_record& region) {
    // Below normal zoom no text can be resized, whoever owns it.
    const bool resizable =
        !region_is_authors(&region) && !is_hard_page_break(region) && doc_zoom(this_document) >= normal_zoom;
    return {.width = resizable};
}

} // namespace

// Entries receive generic region data and unpack the text block from it. That block may be null:
// some entries test for it here, while others pass it on to functions that accept null, such as
// those for writing and freeing.
const region_kind text_region_kind{
    .keyword = "TXT",
    .read = [](stream& in, region_record& region) -> region_data { return read_text_region(in, region); },
    .write = [](stream& out, region_data data) { return write_text_region(out, data.text()); },
    .command = [](region_data data, command_code code, std::string_view text,
                  sheet_point offset) { txt_cmd(data.text(), code, text, offset.row, offset.column); },
    .free = [](region_data data) { text_region_free(data.text()); },
    .draw = [](region_data data, bool only_if_stale) { draw_text_region(data.text(), only_if_stale); },
    .placed =
        [](region_data data) {
            if (text_block* text = data.text())
                mark_text_region_for_rewrap(text);
        },
    .is_page_break =
        [](region_data data) {
            const text_block* text = data.text();
            return text != nullptr && text_region_is_page_break(text);
        },
    .spans_page =
        [](region_data data) {
            // Page breaks are asked for separately, because text_region_spans_page is true for
            // paragraphs alone.
            const text_block* text = data.text();
            return text != nullptr && (text_region_spans_page(text) || text_region_is_page_break(text));
        },
    .drag = drag_over_text,
    .resizing = text_resizing,
    .resize = [](region_record& region, const box& bounds) { resize_text_region(region, bounds); },
    .editing = text_editing_on,
    .crosshair_moved = reset_find_string,
    .forget_cursor = nullptr,
    .clear_cursor = nullptr,
    .begin_changes = nullptr,
    .end_changes = nullptr,
    .order_changed = nullptr,
};

} // namespace solvane
