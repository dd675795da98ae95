// Undo: of the last deletion of regions, or through the editor that is at work.

#include "core/commands/undo.h"

#include "core/base/messages.h"
#include "core/base/status_bar.h"
#include "core/base/stream.h"
#include "core/documents/document.h"
#include "core/documents/scrolling.h"
#include "core/regions/active_region.h"
#include "core/regions/region_paste.h"
#include "equation/edit/undo.h"
#include "shell/services.h"
#include "text/text_editor.h"

#include <utility>

namespace solvane {
namespace {

// Shows a point with some room between it and the edge of the window.
void bring_into_view(sheet_point point) {
    const box& visible = document_at().visible_box;
    if (!box_holds(visible, point)) {
        const box inner{visible.top + 2 * grid_step_y, visible.left + 2 * grid_step_x, visible.bottom - 2 * grid_step_y,
                        visible.right - 2 * grid_step_x};
        const sheet_point beyond = point - nearest_point_in(inner, point);
        scroll_document(this_document, beyond.row, beyond.column, move_mode::relative);
    }
    move_cross(this_document, point.row, point.column);
    ++editing.cursor_moved_count;
}

void undo_deletion() {
    // Leaving a region may count as a change, which would discard what is to be brought back.
    undo_state pending = std::exchange(region_undo, {});
    end_region_editing();
    if (pending.deleted_regions.empty()) {
        undo_deleted_equation();
        return;
    }
    region_undo = std::move(pending);
    restore_deleted_regions();
}

} // namespace

bool undo_available() {
    return region_undo.available;
}

void set_undo_available(bool available) {
    region_undo = {};
    region_undo.available = available;
}

void discard_undo_buffer() {
    const undo_state discarded = std::exchange(region_undo, {});
    if (discarded.available && discarded.deleted_regions.empty())
        drop_deleted_equation();
}

bool restore_deleted_regions() {
    if (!region_undo.available || region_undo.deleted_regions.empty())
        return false;
    undo_state undone = std::exchange(region_undo, {});
    bring_into_view(undone.position);
    stream buffer(std::move(undone.deleted_regions));
    paste_region_file_at(buffer, undone.position);
    show_pasted_regions();
    return true;
}

void undo_last_edit() {
    if (undo_available())
        undo_deletion();
    else if (editing_text())
        undo_text_edit();
    else if (!in_blank_space())
        restore_undo_copy();
    else
        status_show_message(message::must_be_editing_expression);
    update_font_bar();
}

} // namespace solvane
