// The command operation of text regions: starting one, the commands of the editor, ending it, and undo.

#include "core/base/messages.h"
#include "core/base/status_bar.h"
#include "core/commands/command_queue.h"
#include "core/documents/document.h"
#include "core/documents/repaint.h"
#include "core/documents/scrolling.h"
#include "core/documents/view.h"
#include "core/regions/active_region.h"
#include "core/regions/marked_regions.h"
#include "core/regions/region_list.h"
#include "core/regions/region_moves.h"
#include "graphics/draw/draw_text.h"
#include "text/coded_text.h"
#include "text/editor_state.h"
#include "text/selection.h"
#include "text/text_display.h"
#include "text/text_editor.h"
#include "text/text_fonts.h"
#include "text/text_region.h"
#include "text/typing.h"

#include <utility>

namespace solvane {
namespace {

// Carries out the commands sent to a text region by changing the shared `text_editor` and
// `text_modes` state and then redrawing. `txt_cmd` is the entry: it opens a new region, lets the
// command after that settle the region's kind, and from then on sorts commands into editing,
// page-break, deletion and ending code. An editing command changes the text, caret or modes first,
// and `redisplay_text_region` brings the box and the window up to date afterwards.
// `undo_text_edit` is entered separately and works on the same state.
void show_text_mode_status() {
    status_show_text(text_modes.overwrite ? "Typing replaces the text. Press Insert to insert again."
                                          : "Click outside the text when you have finished.");
}

// ---- Starting and ending

void text_edit_start_new() {
    // There must be a current record that holds no data yet; otherwise nothing is opened and no
    // flag changes.
    region_record* region = rcbl_current(this_document);
    if (region == nullptr || region->data)
        return;
    mark_document_changed();
    text_edit_open(make_text_block(*region, text_kind::region, default_wrap_width(cross_col())));
    // While this is set, `txt_cmd` hands the next command to `text_region_set_width_mode`, which
    // reads it as the choice of a kind and not as an edit.
    text_editor.kind_pending = true;
    // Lets `undo_text_edit` remove the whole region when there is no snapshot to go back to.
    text_editor.is_new = true;
    text_editor.undo_needed = false;
}

// The code decides the kind: `textband` makes a paragraph of the available width, a typed quote
// keeps the kind and default width given at the start, and other codes make a page break. The
// quote is used up by the choice and does not enter the text.
void text_region_set_width_mode(command_code code) {
    text_block& block = *text_editor.cText;
    text_editor.kind_pending = false;
    text_editor.format_changed = true;
    if (code == command_code::textband) {
        block.kind = text_kind::paragraph;
        block.wrap_width = text_region_available_width();
    } else if (code != typed_character('"')) {
        block.kind = text_kind::page_break;
        // A page break is not edited, so the editor lets go of the block before it is drawn.
        // `block` was bound before this call and goes on naming the same block once `cText` has
        // been forgotten.
        leave_text_region();
        update_text_region_box(block);
        draw_text_region(&block, false);
        end_region_editing();
        return;
    }
    redisplay_text_region();
    show_text_mode_status();
}

void begin_editing(text_block& block, int row, int column) {
    // A search has put the caret where it belongs already.
    const bool caret_placed = &block == text_editor.cText && text_editor.only_shown;
    if (!caret_placed) {
        text_edit_open(block);
        set_cursor_position(row, column);
    }
    text_modes.editing_on = true;
    // Cleared after `caret_placed` has read it, so the next `begin_editing` for this block puts
    // the caret at the given row and column.
    text_editor.only_shown = false;
    mark_all_lines_for_redraw();
    redisplay_text_region();
    show_text_mode_status();
}

// Removes the edited region from the document.
void text_edit_end() {
    text_block* block = text_editor.cText;
    // Worked out first, because it needs the region's place and the block is freed below. The
    // repaint waits until the data is gone, so that the text is not painted again.
    const box area = region_box_to_window(block->region, text_editor.frame);
    replace_region_data(block->region, nullptr, {});
    text_region_free(block);
    mark_document_changed();
    const saved_list_cursor cursor(this_document);
    repaint_box(area);
}

void end_editing() {
    queue_command_front(command_code::recheck_active_region);
    // A region left without text is taken out of the document, while one with text is just closed.
    // `txt_cmd` has checked that the block is the edited one, so `cText` is not null here.
    if (text_editor.cText->text.empty())
        text_edit_end();
    else
        close_text_region();
    status_clear_message();
}

void prepare_deletion(text_block& block) {
    mark_document_changed();
    // Must come before `forget_text_block`: while the block is still `cText`, the erased area is
    // the editing frame, which is larger than the plain outline of the region.
    erase_text_region(block);
    // A later `draw_text_region` that is limited to stale blocks will then draw this one instead
    // of skipping it.
    block.stale = true;
    forget_text_block(block);
}

// Codes other than the three handled here are ignored, so typing has no effect on a page break.
void page_break_command(text_block& block, command_code code) {
    if (code == command_code::begin_editing) {
        end_region_editing();
    } else if (code == command_code::key_enter) {
        scroll_rows(2 * font_height());
    } else if (code == command_code::refresh_region) {
        update_text_region_box(block);
        draw_text_region(&block, false);
    }
}

// ---- The editor's commands

bool require_text_region() {
    // The message is shown here, so a caller that gets false has just to return.
    if (text_editor.cText->kind == text_kind::paragraph)
        show_error_message(message::cursor_in_text_paragraph);
    return text_editor.cText->kind != text_kind::paragraph;
}

void set_wrap_width_from_caret() {
    constexpr int too_wide = 1024;
    if (!require_text_region())
        return;
    text_block& block = *text_editor.cText;
    // Widths from `text_min_width` to 1023 are accepted. A prefix of 1022 columns gives 1023 and
    // passes; one of 1023 gives 1024 and is refused.
    const int width = line_prefix_width(block, text_editor.caret) + 1;
    if (width < text_min_width) {
        show_error_message(message::wrap_width_too_small);
    } else if (width >= too_wide) {
        show_error_message(message::wrap_width_too_large);
    } else if (width != block.wrap_width) {
        // Reached for a real change of width, so asking for the present width neither marks the
        // document as changed nor wraps again.
        mark_document_changed();
        block.wrap_width = width;
        rewrap_edited_text();
    }
}

void type_tab() {
    // A tab is not stored as a character of its own: the text receives separate blanks.
    for (int blank = 0; blank < blanks_in_a_tab; ++blank)
        text_key_edit(' ');
}

// The apostrophe key comes as `parenthesize`, and the grave accent as the apostrophe, which is the prime of equations.
void type_character(char character) {
    // Without the cast, a character above 127 would be negative where `char` is signed, and would
    // be dropped along with the control characters.
    if (static_cast<unsigned char>(character) >= ' ')
        text_key_edit(character == '\'' ? '`' : character);
}

void toggle_overwrite() {
    text_modes.overwrite = !text_modes.overwrite;
    // The text is the same, but the caret has a gap in its middle when overwriting, so its line
    // has to be drawn again.
    mark_line_for_redraw(text_editor.caret.line);
    show_text_mode_status();
}

void refresh_from_start() {
    mark_all_lines_for_redraw();
    place_text_caret({});
}

void mark_text() {
    unmark_regions();
    text_mark_command();
}

// The keys, after which the caret must be in view. False for any other command.
bool run_key_command(command_code code, std::string_view argument) {
    switch (code) {
    case command_code::key_delete: delete_forward(); break;
    case command_code::key_backspace: delete_backward(); break;
    case command_code::key_enter: text_key_edit(paragraph_end); break;
    case command_code::key_tab: type_tab(); break;
    case command_code::parenthesize: text_key_edit('\''); break;
    case command_code::insert_infinity: insert_infinity_sign(); break;
    case command_code::wordselect:
    case command_code::skipchar:
    case command_code::skipline:
    case command_code::skiphome:
    case command_code::skipparagraph:
    case command_code::skipsentence:
    case command_code::skipword: move_caret_command(code, argument); break;
    default:
        if (!is_typed_character(code))
            return false;
        type_character(character_of(code));
    }
    return true;
}

// An unknown code changes nothing here, though `edit_command` still redisplays the region
// afterwards.
void run_other_command(command_code code, std::string_view argument) {
    switch (code) {
    case command_code::eqn_split: set_wrap_width_from_caret(); break;
    case command_code::refresh_region: refresh_from_start(); break;
    case command_code::toggle_insert_side: toggle_overwrite(); break;
    case command_code::textmark: mark_text(); break;
    case command_code::justify: rewrap_edited_text(); break;
    case command_code::inpaste: paste_into_text_region(false); break;
    case command_code::incut: text_cut_command(); break;
    case command_code::incopy: text_copy_command(); break;
    case command_code::forward: text_modes.backward = false; break;
    case command_code::backward: text_modes.backward = true; break;
    case command_code::apply_greek_font: apply_symbol_font(); break;
    case command_code::apply_fontinfo: apply_font_to_text(argument); break;
    case command_code::apply_baseline_offset: apply_baseline_offset(argument); break;
    default: break;
    }
}

void edit_command(text_block& block, command_code code, std::string_view argument) {
    if (&block != text_editor.cText)
        text_edit_open(block);
    text_editor.only_shown = false;
    // Shown before the command runs, so that a status text set by the command itself is not
    // replaced by this one.
    show_text_mode_status();
    const bool is_key = run_key_command(code, argument);
    if (!is_key)
        run_other_command(code, argument);
    // A message box may have let another document become current.
    if (&block != text_editor.cText)
        return;
    redisplay_text_region();
    // Comes after the redisplay, when the region's box is up to date. Commands that are not keys,
    // such as a change of font, leave the view where it is.
    if (is_key)
        scroll_caret_into_view();
}

} // namespace

// The order of the tests matters. A pending kind comes before the null test because that step
// works on `cText` and not on `block`. Deletion comes before the page-break test because
// `page_break_command` would ignore it. Ending a block that is not the edited one does nothing.
void txt_cmd(text_block* block, command_code code, std::string_view argument, int row, int column) {
    set_current_font(font_tag::text);
    if (block == nullptr && code == command_code::begin_editing)
        text_edit_start_new();
    else if (text_editor.kind_pending)
        text_region_set_width_mode(code);
    else if (block == nullptr)
        report_internal_error("txt_cmd: existing text region has empty text");
    else if (code == command_code::prepare_deletion)
        prepare_deletion(*block);
    else if (block->kind == text_kind::page_break)
        page_break_command(*block, code);
    else if (code == command_code::begin_editing)
        begin_editing(*block, row, column);
    else if (code != command_code::end_editing)
        edit_command(*block, code, argument);
    else if (block == text_editor.cText)
        end_editing();
}

void undo_text_edit() {
    if (text_editor.cText == nullptr)
        return;
    if (text_editor.undo) {
        mark_document_changed();
        // The present state is captured before the old one is handed out, so undo swaps the two:
        // after an edit from A to B, the first undo shows A and keeps B, and the second brings B
        // back.
        const text_snapshot earlier = *std::exchange(text_editor.undo, take_text_undo_snapshot());
        restore_text_snapshot(earlier);
        redisplay_text_region();
    } else if (text_editor.is_new) {
        // Read before `text_edit_end` frees the block; the crosshair then goes back to where the
        // region began.
        const sheet_point anchor = get_region_origin(text_editor.cText->region);
        text_edit_end();
        move_cross(this_document, anchor.row, anchor.column);
        status_clear_message();
    }
}

} // namespace solvane
