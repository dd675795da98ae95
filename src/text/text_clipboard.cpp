// Text to and from the clipboard, as RTF and as plain text at once.

#include "core/base/messages.h"
#include "core/base/text.h"
#include "core/commands/editing_commands.h"
#include "core/documents/document.h"
#include "core/regions/region_paste.h"
#include "exchange/clipboard.h"
#include "text/coded_text.h"
#include "text/editor_state.h"
#include "text/rtf_exchange.h"
#include "text/text_display.h"
#include "text/text_editor.h"
#include "text/text_region.h"
#include "text/typing.h"

namespace solvane {
namespace {

// Carries text between the clipboard and the coded text of regions. Copying writes the selected
// span in two formats; pasting prefers RTF and falls back to plain text. What is pasted either
// replaces the selection in the open region or becomes a new paragraph at the cross. Changes to an
// open region keep one order: begin_text_edit, delete_selection, any insertion, then
// redisplay_text_region.
void copy_selection_as_rtf() {
    const text_span span = selected_span();
    std::string rtf;
    for (const std::string& record : write_text_region_rtf(text_editor.cText->text, span.from, span.to))
        rtf += record;
    clipboard_put_rtf(rtf);
}

std::string copy_selected_text() {
    // Paragraph ends become line feeds, since the coded text's own mark means nothing to other
    // programs.
    return replace_char(get_text_selection_string(), paragraph_end, '\n');
}

void copy_selection_as_plain_text() {
    clipboard_put_text(copy_selected_text());
}

void copy_text_to_clipboard() {
    // Cleared once, ahead of both formats; clearing between them would drop the RTF.
    clipboard_clear();
    copy_selection_as_rtf();
    copy_selection_as_plain_text();
}

std::optional<std::string> txt_inpaste() {
    const std::optional<std::string> rtf = clipboard_get_rtf();
    return rtf ? std::optional(read_rtf_into_text_region(*rtf, rtf_binary_data::follows)) : std::nullopt;
}

std::optional<std::string> plain_clipboard_text_to_lines() {
    const std::optional<std::string> plain = clipboard_get_unicode_text();
    return plain ? std::optional(read_plain_text_into_text_region(*plain)) : std::nullopt;
}

// The clipboard's text as normalised coded text.
std::optional<std::string> pasted_text(bool plain_only) {
    const std::optional<std::string> rich = plain_only ? std::nullopt : txt_inpaste();
    // Tests whether there was RTF, not whether it held text: RTF that converts to nothing still
    // keeps the plain text from being used.
    return rich ? rich : plain_clipboard_text_to_lines();
}

void add_paragraph_at_cross(std::string text) {
    region_record* region = add_text_region_at_cross();
    text_block& block = make_text_block(*region, text_kind::paragraph, text_region_available_width());
    // Measured while the block is still empty, because adjust_space_below_paragraph needs the old
    // bottom after the text has gone in.
    const int empty_bottom = inflate_frame_box(compute_text_region_box(block)).bottom;
    block.text = std::move(text);
    // Must come before the box is updated, which is computed from the display lines.
    wrap(block);
    update_text_region_box(block);
    mark_document_changed();
    adjust_space_below_paragraph(block, empty_bottom, true);
    repaint_text_area(block, inflate_frame_box(compute_text_region_box(block)));
}

} // namespace

void text_copy_command() {
    if (!text_selection_empty())
        copy_text_to_clipboard();
}

void text_cut_command() {
    if (text_selection_empty())
        return;
    // While regions are being deleted, the text is cut without replacing what the clipboard holds.
    if (!deleting_regions())
        copy_text_to_clipboard();
    begin_text_edit();
    delete_selection();
    redisplay_text_region();
}

void paste_into_text_region(bool plain_only) {
    // Read before the edit begins, so a clipboard without usable text leaves the selection alone.
    const std::optional<std::string> pasted = pasted_text(plain_only);
    if (!pasted || text_editor.cText == nullptr)
        return;
    begin_text_edit();
    delete_selection();
    const text_block& block = *text_editor.cText;
    // Kept as a character number because the splice can wrap the lines anew. A caret with 7
    // characters before it is put back behind 7 characters.
    const int caret_number = charNumber(block, text_editor.caret);
    // The span is asked for again, since the one from before the deletion would no longer fit the
    // text.
    splice_text(selected_span(), *pasted);
    place_text_caret(toCharNumber(block, caret_number));
    redisplay_text_region();
}

void paste_text_from_clipboard(bool plain_only) {
    // A new paragraph is made only while no text region is active; otherwise the error is reported
    // and the clipboard isn't read.
    if (text_region_active()) {
        report_internal_error("paste_text_from_clipboard: not in LIMBO");
        return;
    }
    if (std::optional<std::string> pasted = pasted_text(plain_only); pasted && !pasted->empty())
        add_paragraph_at_cross(std::move(*pasted));
}

void replace_text_region_content(std::string_view text) {
    // Adds a new paragraph at the cross. Unlike a paste, empty text makes one too.
    add_paragraph_at_cross(read_plain_text_into_text_region(text));
}

} // namespace solvane
