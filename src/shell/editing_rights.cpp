// Whether the editing commands can act on what is selected now.

#include "shell/editing_rights.h"

#include "core/commands/undo.h"
#include "core/documents/document.h"
#include "core/documents/document_windows.h"
#include "core/regions/active_region.h"
#include "equation/edit/cursor_queries.h"
#include "exchange/clipboard.h"
#include "exchange/objects.h"
#include "exchange/value_text.h"
#include "plots/plot_tools.h"
#include "shell/services.h"
#include "shell/shell_state.h"
#include "text/text_editor.h"

namespace solvane {

bool can_undo() {
    switch (editing.active_region_type) {
    case region_type::equation: return active_equation_changed();
    case region_type::text: return get_text_format_changed();
    default: return undo_available();
    }
}

bool can_copy() {
    switch (editing.active_region_type) {
    case region_type::equation: return !cursor_on_placeholder();
    case region_type::text: return !text_selection_empty();
    default: return editing.marked_first != nullptr;
    }
}

bool can_clear() {
    const auto kind = get_cursor_kind();
    return can_copy() && kind != node_kind::odisp && kind != node_kind::ovalue;
}

bool clipboard_fits_cursor() {
    switch (editing.active_region_type) {
    case region_type::equation:
        return cursor_on_placeholder() &&
               (clipboard_has_regions() || clipboard_has_value_text() || clipboard_table_size());
    case region_type::text: return clipboard_has_text() || clipboard_has_rtf();
    default:
        return clipboard_has_regions() || clipboard_has_text() || clipboard_has_rtf() || clipboard_has_bitmap() ||
               clipboard_has_metafile() || can_paste_object();
    }
}

bool book_window_active() {
    const int slot = shell.active_document_window ? find_document_slot(shell.active_document_window) : no_document;
    return slot != no_document && doc_kind(slot) == document_kind::book;
}

bool edited_plot_has_error() {
    return get_plot_edit_menu() != plot_edit_menu::graphics && get_cursor_error() != 0;
}

bool cursor_beyond_document_extent() {
    const document_slot& document = document_at();
    return in_blank_space() &&
           (document.cross.column > document.column_limit || document.cross.row > document.row_limit);
}

} // namespace solvane
