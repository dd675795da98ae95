// Operations on whole text regions, outside the editor.

#include "text/text_region.h"

#include "core/base/messages.h"
#include "core/commands/command_queue.h"
#include "core/documents/document.h"
#include "core/documents/scrolling.h"
#include "core/documents/view.h"
#include "core/regions/active_region.h"
#include "core/regions/region_list.h"
#include "graphics/print/page_layout.h"
#include "text/editor_state.h"
#include "text/font_groups.h"
#include "text/text_display.h"
#include "text/text_editor.h"

#include <algorithm>

namespace solvane {
namespace {

// Wraps, resizes, fills and frees the text blocks of regions. Wrapping comes before
// update_text_region_box, since the box follows from the lines, and a block whose picture has
// changed is then marked stale for a later painting. The block may also be the one held in
// text_editor: discarding images refreshes the editor's frame in place, while resizing and
// wrapping all regions leave the editor first.
void rewrap_text_region(text_block& block) {
    // Read before wrapping replaces the lines, so that the space below can be adjusted by the
    // difference; the block must already have a line.
    const int old_bottom = block.lines.back().bottom();
    if (block.kind == text_kind::paragraph)
        block.wrap_width = text_region_available_width();
    wrap(block);
    update_text_region_box(block);
    adjust_space_below_paragraph(block, old_bottom, false);
    block.stale = true;
}

} // namespace

void text_region_free(text_block* block) {
    // Comes before the delete, while the block can still be read.
    if (block != nullptr)
        forget_text_block(*block);
    delete block;
}

bool text_region_spans_page(const text_block* block) {
    return block != nullptr && block->kind == text_kind::paragraph;
}

bool text_region_is_page_break(const text_block* block) {
    return block != nullptr && block->kind == text_kind::page_break;
}

// Sets only the flag; the present lines stay as they are.
void mark_text_region_for_rewrap(text_block* block) {
    if (block != nullptr)
        block->stale = true;
}

void discard_text_region_images(text_block* block) {
    if (block == nullptr)
        return;
    if (block == text_editor.cText) {
        rewrap_edited_text();
        // The frame is computed from the new lines, so it has to follow the rewrap.
        text_editor.frame = inflate_frame_box(compute_text_region_box(*block));
    } else {
        wrap(*block);
    }
    update_text_region_box(*block);
    block->stale = true;
}

void rewrap_all_text_regions() {
    if (text_region_active())
        end_region_editing();
    leave_text_region();
    {
        // The inner scope ends the saved cursor's life before end_region_editing is called below.
        const saved_list_cursor cursor(this_document);
        for (region_record& region : regions_of(this_document)) {
            if (text_block* block = region.data.text())
                rewrap_text_region(*block);
        }
    }
    end_region_editing();
    queue_command_front(command_code::redraw);
}

void resize_text_region(region_record& region, const box& new_box) {
    text_block* block = region.data.text();
    if (block == nullptr || block->kind == text_kind::page_break)
        return;
    // Asked before anything is altered, so a refusal leaves the paragraph and any editing
    // untouched.
    if (block->kind == text_kind::paragraph && !ask_yes_no(message::convert_paragraph_to_region))
        return;
    if (text_editor.cText != nullptr)
        close_text_region();

    // Were it still a paragraph, the next rewrap_text_region would set its width back to the
    // page's.
    block->kind = text_kind::region;
    // The right edge is inclusive: from 100 to 299 the width is 200, before clamping.
    block->wrap_width = std::clamp(new_box.right - new_box.left + 1, text_min_width, text_max_width);
    wrap(*block);
    update_text_region_box(*block);
    block->stale = true;
}

bool prepare_text_band_at_cross() {
    const int row = cross_row();
    // Tested before the crosshair moves, so a refusal leaves it in place.
    if (region_type_at_box(this_document, {row, 0, row, text_max_width}) != region_type::none) {
        show_error_message(message::would_overlap_region);
        return false;
    }
    const int column = page_get_origin_x(this_document);
    if (!move_cross(this_document, row, column)) {
        // When the first move fails, the view is scrolled to the column and the move is tried
        // again.
        scroll_document(this_document, view_top(), column, move_mode::absolute);
        move_cross(this_document, row, column);
    }
    return true;
}

void fill_new_text_region(region_record& region, std::string_view coded_text) {
    if (region.data)
        return;
    mark_document_changed();
    text_block& block = make_text_block(region, text_kind::region, default_wrap_width(region.bounds.left));
    block.text = reapply_text_fonts(coded_text).text;
    wrap(block);
    update_text_region_box(block);
}

} // namespace solvane
