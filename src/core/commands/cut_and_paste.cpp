// Delete, cut, copy and paste.

#include "core/commands/editing_commands.h"

#include "core/base/messages.h"
#include "core/base/scoped_value.h"
#include "core/base/status_bar.h"
#include "core/base/stream.h"
#include "core/base/text.h"
#include "core/commands/document_commands.h"
#include "core/commands/undo.h"
#include "core/documents/document.h"
#include "core/documents/repaint.h"
#include "core/documents/scrolling.h"
#include "core/documents/view.h"
#include "core/files/region_buffer.h"
#include "core/files/transfer_files.h"
#include "core/regions/active_region.h"
#include "core/regions/marked_regions.h"
#include "core/regions/region_copy.h"
#include "core/regions/region_ids.h"
#include "core/regions/region_paste.h"
#include "core/regions/selection.h"
#include "core/tree/expr_node.h"
#include "equation/edit/clipboard.h"
#include "equation/edit/editor_state.h"
#include "eval/recalc/solve_blocks.h"
#include "eval/values/eval_errors.h"
#include "exchange/clipboard.h"
#include "exchange/objects.h"
#include "exchange/value_text.h"
#include "shell/services.h"
#include "text/text_editor.h"

#include <algorithm>
#include <array>

namespace solvane {
namespace {

// Carries out Delete, Cut, Copy and Paste by first finding out who holds the selection: the text
// editor, the equation editor or the list of marked regions. `prepare_editor` turns to the active
// region, `editor_holds_selection` makes the choice, and `chosen_regions` supplies whole regions
// when no editor is in charge. Delete keeps what it removes in `region_undo`, while Cut puts it on
// the clipboard. A paste into blank space tries the deleted regions before it looks at the
// clipboard. During a removal the flags in `removal` can be read through `deleting_regions` and
// `removing_regions`.
struct removal_state {
    bool deleting = false;
    bool removing = false;
};

removal_state removal;

bool editing_equation() {
    return editing.active_region_type == region_type::equation && eqn_editor.cursorBoxNode != nullptr;
}

// Error nodes are no part of what is copied or cut.
void prepare_editor() {
    turn_to_active_region();
    if (editing_equation())
        clear_eval_errors(editing.active_region_data.equation());
}

// Serves Delete as well as Cut. Neither editor is told which of the two it is, so `removal` must
// be set before this call.
void cut_inside_editor() {
    if (editing_text())
        text_cut_command();
    else
        eqn_cut();
    ++editing.cursor_moved_count;
}

// The selected regions; an equation whose cursor is on its top expression counts as selected.
std::vector<region_record*> chosen_regions() {
    // An equation in the editor replaces all earlier marks. Otherwise the marks are taken as they
    // stand, and the list may be empty.
    if (editing_equation()) {
        unmark_regions();
        extend_marked_range(editing.active_region);
    }
    return marked_regions();
}

// Calculates once afterwards, not after each region.
void remove_marked_regions() {
    {
        const scoped_value suspended(document_at().manual_mode, true);
        cut_marked_region();
    }
    // Ends the removal ahead of the caller's scoped value, so that the refresh below already runs
    // as ordinary work. Only `removing` is cleared; during Delete `deleting` lasts until the
    // caller returns.
    removal.removing = false;
    invalidate_solve_block_scan();
    refresh_document_view();
}

// Needs at least one region, because the origin is read from the first.
undo_state undo_record_of(const std::vector<region_record*>& regions) {
    stream buffer;
    if (!write_region_buffer(buffer, regions)) {
        show_error_message(message::out_of_memory);
        return {};
    }
    return {buffer.bytes(), true, get_region_origin(regions.front())};
}

// True when the regions themselves arrived; their pictures are for other programs.
bool put_marked_regions_on_clipboard() {
    // The highlight is put back only on failure. After a success the callers unmark the regions or
    // remove them.
    unhighlight_selected_regions();
    clipboard_clear();
    if (!copy_marked_regions_to_clipboard()) {
        highlight_selected_regions();
        return false;
    }
    copy_marked_regions_as_picture();
    copy_marked_region_to_clipboard();
    return true;
}

void copy_regions(bool quiet) {
    if (chosen_regions().empty())
        return;
    remove_paste_file();
    if (put_marked_regions_on_clipboard()) {
        if (!quiet)
            status_show_message(message::regions_copied);
        // A link needs a file to point to, so a document without a file name offers none. The box
        // is computed from the marks, which is why `unmark_regions` has to come last.
        if (doc_has_file_name(this_document))
            clipboard_put_object_link(doc_full_path(this_document), format_box(*marked_regions_box()));
    }
    unmark_regions();
}

void copy_expression(bool quiet) {
    // The node exists here: `copy_to_clipboard` has ruled out text, and `editor_holds_selection`
    // is then true only with a cursor node.
    const bool is_result =
        eqn_editor.cursorBoxNode->is(node_kind::ovalue) || eqn_editor.cursorBoxNode->is(node_kind::odisp);
    eqn_copy();
    if (!quiet && !is_result) // copying a result says itself how it went
        status_show_message(message::expression_copied);
}

// Numbers go into an equation that is then being edited. True when the clipboard held some.
bool paste_numbers() {
    if (const std::optional<table_size> size = clipboard_table_size())
        paste_table_as_matrix(*size);
    else if (clipboard_has_value_text())
        paste_text_as_value();
    else
        return false;
    return true;
}

void paste_into_blank_space() {
    // The order decides when the clipboard offers several formats: whole regions win, then
    // numbers, text and pictures. The bitmap branch makes no test of its own and takes whatever is
    // left.
    if (clipboard_has_regions()) {
        stream buffer(clipboard_get_regions().value_or(""));
        paste_region_file(buffer);
    } else if (paste_numbers()) {
        // Skips `show_pasted_regions`, since the numbers sit in an equation that is still being
        // edited.
        return;
    } else if (clipboard_has_text() || clipboard_has_rtf()) {
        paste_text_from_clipboard(false);
    } else if (clipboard_has_metafile()) {
        paste_clipboard_metafile();
    } else {
        paste_clipboard_bitmap();
    }
    show_pasted_regions();
}

// What each format of Paste Special does in blank space, in a text and in an equation; null for nothing.
struct named_format {
    std::string_view name;
    // Called without a null check, so every row must fill it; the other two may be null.
    void (*in_blank_space)();
    void (*in_text)();
    void (*in_equation)();
};

// Names are compared exactly with the command's text. In an equation "Text" does nothing, and
// neither does "Numerical" in a text.
constexpr auto named_formats = std::to_array<named_format>({
    {"Solvane", paste_into_blank_space, nullptr, nullptr},
    {"Rich Text Format", [] { paste_text_from_clipboard(false); }, [] { paste_into_text_region(false); }, nullptr},
    {"Text", [] { paste_text_from_clipboard(true); }, [] { paste_into_text_region(true); }, nullptr},
    {"Numerical", paste_clipboard_number, nullptr, paste_clipboard_number},
    {"Bitmap", paste_clipboard_bitmap, nullptr, nullptr},
    {"Picture", paste_clipboard_metafile, nullptr, nullptr},
});

} // namespace

bool deleting_regions() {
    return removal.deleting;
}

bool removing_regions() {
    return removal.removing;
}

bool editor_holds_selection() {
    return editing_text() || (editing_equation() && eqn_editor.cursorBoxNode != cursor_top_expression());
}

void delete_selected_regions() {
    const scoped_value state(removal, {.deleting = true, .removing = true});
    prepare_editor();
    if (editor_holds_selection()) {
        cut_inside_editor();
        return;
    }
    std::vector<region_record*> regions = chosen_regions();
    // If this empties the list, the marks are dropped and nothing is removed.
    std::erase_if(regions, region_is_authors);
    if (regions.empty()) {
        unmark_regions();
        return;
    }
    // Written while the regions still exist, but stored only after the removal, so that nothing
    // done on the way can replace it.
    undo_state undo = undo_record_of(regions);
    remove_marked_regions();
    region_undo = std::move(undo);
    reset_selection_drag();
}

void cut_to_clipboard(bool in_editor_done, bool to_clipboard) {
    const scoped_value state(removal, {.removing = true});
    if (!in_editor_done)
        prepare_editor();
    if (!in_editor_done && editor_holds_selection()) {
        cut_inside_editor();
    } else {
        const std::vector<region_record*> regions = in_editor_done ? marked_regions() : chosen_regions();
        // A failed copy cancels the cut, so with `to_clipboard` no region is removed that did not
        // reach the clipboard.
        if (regions.empty() || (to_clipboard && !put_marked_regions_on_clipboard()))
            return;
        remove_marked_regions();
    }
    reset_selection_drag();
    update_font_bar();
}

void copy_to_clipboard(bool quiet) {
    // A pending record of deleted regions would take precedence over the clipboard in
    // `paste_from_clipboard`.
    discard_undo_buffer();
    prepare_editor();
    if (editing_text())
        text_copy_command();
    else if (editor_holds_selection())
        copy_expression(quiet);
    else
        copy_regions(quiet);
    update_caret_position(this_document);
}

void paste_from_clipboard(bool from_clipboard) {
    turn_to_active_region();
    if (editing_text())
        paste_into_text_region(false);
    else if (!in_blank_space())
        eqn_paste();
    else if (!restore_deleted_regions() && from_clipboard && cross_col() != 0)
        paste_into_blank_space();
    update_font_bar();
}

void paste_by_format_name(std::string_view text) {
    constexpr char link_code = 'L';
    constexpr std::size_t name_start = 2;
    if (text.size() <= name_start || (in_blank_space() && cross_col() == 0))
        return;
    // For "L Text" the name starts at index 2 and is "Text". The leading 'L' counts only for a
    // name that is not in the table, which is pasted as an object, and then only in blank space.
    const auto format = std::ranges::find(named_formats, text.substr(name_start), &named_format::name);
    const bool is_object = format == named_formats.end();
    if (in_blank_space()) {
        if (is_object)
            paste_object(text.front() == link_code);
        else
            format->in_blank_space();
        show_pasted_regions();
    } else if (const auto paste = is_object ? nullptr : editing_text() ? format->in_text : format->in_equation) {
        turn_to_active_region();
        paste();
    }
}

} // namespace solvane
