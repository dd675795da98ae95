// The text editor's state: which region is open, its caret and marks, and how its text is replaced.

#include "text/editor_state.h"

#include "core/documents/document.h"
#include "core/regions/region_ids.h"
#include "text/coded_text.h"
#include "text/font_groups.h"
#include "text/text_display.h"
#include "text/text_editor.h"

#include <algorithm>
#include <array>
#include <utility>

namespace solvane {
namespace {

std::array<text_edit_state, document_slot_count> saved_states;

void mark_selection_for_redraw() {
    const text_marks& marks = text_editor.marks;
    if (marks.state == mark_state::selection)
        mark_lines_for_redraw(marks.start.line, marks.end.line);
}

// Changes the edited text, and leaves the caret after that many characters and no marks.
template <typename Change>
void change_edited_text(Change change, int caret_number) {
    text_block& block = *text_editor.cText;
    set_text_marks({});
    mark_line_for_redraw(text_editor.caret.line);
    mark_rows_for_redraw(change(block));
    text_editor.caret = toCharNumber(block, caret_number);
    mark_line_for_redraw(text_editor.caret.line);
}

// A stretch of the text with an edit in it, normalised.
struct normalised_stretch {
    int from = 0;
    int to = 0;
    std::string text;
};

// A typed or pasted text has its fonts reapplied; a change of font only has its groups flattened.
enum class normalising { reapply_fonts, flatten_groups };

// Normalising the whole text would cost as much as the text. A line holds the state at its start, from which
// normalising goes as it would from the start of the text; and it may stop at the start of a later line where the state
// has become what it was, with no group held back.
normalised_stretch normalise_splice(const text_block& block, text_span span, std::string_view replacement,
                                    normalising how) {
    const std::string_view text = block.text;
    const display_line first = block.lines[position_of_offset(block, span.from).line];
    group_flattener flattener(first.state);
    flattener.add(text.substr(first.start, span.from - first.start));
    flattener.add(replacement);
    int end = span.to;
    bool settled = false;
    for (int line = position_of_offset(block, span.to).line + 1; line < text_line_count(block) && !settled; ++line) {
        const display_line next = block.lines[line];
        flattener.add(text.substr(end, next.start - end));
        end = next.start;
        settled = !flattener.holds_back() && flattener.state() == next.state;
    }
    if (!settled) {
        flattener.add(text.substr(end));
        end = length_of(text);
    }
    normalised_text normalised = settled ? flattener.take() : flattener.finish();
    // Such codes would put the whole text in a group.
    if (how == normalising::reapply_fonts && flattener.codes_outside_groups()) {
        const std::string whole =
            std::string(text.substr(0, span.from)).append(replacement).append(text.substr(span.to));
        return {0, length_of(text), reapply_text_fonts(whole).text};
    }
    return {first.start, end, std::move(normalised.text)};
}

// The caret and the selection of a snapshot, in the text as it is now.
void restore_snapshot_places(const text_snapshot& snapshot) {
    const text_block& block = *text_editor.cText;
    text_editor.marks = {};
    text_editor.caret = toCharNumber(block, snapshot.caret);
    select_text(toCharNumber(block, snapshot.selection_start), toCharNumber(block, snapshot.selection_end));
    mark_all_lines_for_redraw();
}

// A selection starts with its first character, which at a wrap is in the lower line.
text_position start_of_selection(const text_block& block, text_position position) {
    const bool at_wrap = position.offset == block.lines[position.line].length;
    return at_wrap && position.line + 1 < text_line_count(block) ? text_position{position.line + 1, 0} : position;
}

} // namespace

// ---- Which region is open

bool text_region_active() {
    return text_editor.cText != nullptr && !text_editor.only_shown;
}

void leave_text_region() {
    text_editor = {};
}

void text_edit_open(text_block& block) {
    if (text_editor.cText != nullptr)
        close_text_region();
    text_modes.editing_on = true;
    text_editor.cText = &block;
    text_editor.undo_needed = true;
    text_editor.frame = inflate_frame_box(compute_text_region_box(block));
    mark_all_lines_for_redraw();
}

void close_text_region() {
    const text_block& block = *text_editor.cText;
    const box frame = text_editor.frame;
    leave_text_region();
    repaint_text_area(block, frame);
}

bool text_editing_on() {
    return text_modes.editing_on && text_region_active();
}

void reset_find_string() {
    text_modes.editing_on = true;
}

void mark_text_editing_off() {
    text_modes.editing_on = false;
    // Nobody will end the editing of a region that never became active, such as an author's text in a book.
    if (text_editor.only_shown && text_editor.marks.state == mark_state::selection)
        close_text_region();
}

void text_edit_state_save(int slot) {
    saved_states[resolve_document(slot)] = std::exchange(text_editor, {});
}

void text_edit_state_restore(int slot) {
    text_editor = std::exchange(saved_states[resolve_document(slot)], {});
}

void text_edit_state_reset(int slot) {
    saved_states[resolve_document(slot)] = {};
}

bool get_text_format_changed() {
    return text_editor.format_changed;
}

void forget_text_block(const text_block& block) {
    if (text_editor.cText == &block)
        leave_text_region();
    for (text_edit_state& state : saved_states) {
        if (state.cText == &block)
            state = {};
    }
}

// ---- Caret and marks

int caret_offset() {
    return text_offset(*text_editor.cText, text_editor.caret);
}

int caret_column() {
    const text_block& block = *text_editor.cText;
    const int column = line_prefix_width(block, text_editor.caret);
    return std::min(column, block.kind == text_kind::paragraph ? block.wrap_width
                                                               : block.lines[text_editor.caret.line].extent.width);
}

void place_text_caret(text_position position) {
    mark_line_for_redraw(text_editor.caret.line);
    text_editor.caret = position;
    mark_line_for_redraw(position.line);
}

void select_text(text_position one_end, text_position other_end) {
    const text_block& block = *text_editor.cText;
    const text_position start = std::min(one_end, other_end);
    const text_position end = std::max(one_end, other_end);
    if (forward_skip_rtf_code(block.text, text_offset(block, start)) >= text_offset(block, end))
        set_text_marks({});
    else
        set_text_marks({mark_state::selection, start_of_selection(block, start), end});
}

void set_text_marks(const text_marks& marks) {
    mark_selection_for_redraw();
    text_editor.marks = marks;
    mark_selection_for_redraw();
}

bool text_selection_empty() {
    return text_editor.marks.state != mark_state::selection;
}

text_span selected_span() {
    if (text_selection_empty())
        return {caret_offset(), caret_offset()};
    const text_block& block = *text_editor.cText;
    return {text_offset(block, text_editor.marks.start), text_offset(block, text_editor.marks.end)};
}

// ---- Edits

void begin_text_edit() {
    mark_document_changed();
    mark_region_as_users(text_editor.cText->region);
    text_editor.format_changed = true;
    if (text_editor.undo_needed || !text_selection_empty())
        text_editor.undo = take_text_undo_snapshot();
    text_editor.undo_needed = false;
}

void splice_text(text_span span, std::string_view replacement) {
    const text_block& block = *text_editor.cText;
    const int caret_number = charNumber(block, position_of_offset(block, span.from)) + count_visible_chars(replacement);
    const normalised_stretch stretch = normalise_splice(block, span, replacement, normalising::reapply_fonts);
    change_edited_text(
        [&](text_block& edited) { return replace_block_text(edited, stretch.from, stretch.to, stretch.text); },
        caret_number);
}

void change_text_font(text_span span, const rtf_font_state& change, int caret_number) {
    const text_block& block = *text_editor.cText;
    const rtf_stack state = compute_state_at(block, position_of_offset(block, span.from));
    const std::string restyled =
        restyled_text(std::string_view(block.text).substr(span.from, span.to - span.from), state, change);
    const normalised_stretch stretch = normalise_splice(block, span, restyled, normalising::flatten_groups);
    change_edited_text(
        [&](text_block& edited) { return replace_block_text(edited, stretch.from, stretch.to, stretch.text); },
        caret_number);
}

void replace_characters(text_span span, std::string_view replacement) {
    const std::string_view replaced = std::string_view(text_editor.cText->text).substr(span.from, span.to - span.from);
    splice_text(span, std::string(replacement) + rtf_remove_visible_chars(replaced));
}

void rewrap_edited_text() {
    const text_snapshot places = take_text_undo_snapshot();
    mark_all_lines_for_redraw();
    wrap(*text_editor.cText);
    restore_snapshot_places(places);
}

text_snapshot take_text_undo_snapshot() {
    const text_block& block = *text_editor.cText;
    text_snapshot snapshot{block.text, block.wrap_width, charNumber(block, text_editor.caret)};
    if (!text_selection_empty()) {
        snapshot.selection_start = charNumber(block, text_editor.marks.start);
        snapshot.selection_end = charNumber(block, text_editor.marks.end);
    }
    return snapshot;
}

// Lines that hold the same text at the same width stay as they are.
void restore_text_snapshot(const text_snapshot& snapshot) {
    text_block& block = *text_editor.cText;
    mark_all_lines_for_redraw();
    if (block.wrap_width == snapshot.wrap_width) {
        set_block_text(block, snapshot.text);
    } else {
        block.text = snapshot.text;
        block.wrap_width = snapshot.wrap_width;
        wrap(block);
    }
    restore_snapshot_places(snapshot);
}

} // namespace solvane
