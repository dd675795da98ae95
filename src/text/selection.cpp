// Selecting text with the keyboard and the mouse.

#include "text/selection.h"

#include "core/base/text.h"
#include "core/commands/command_code.h"
#include "core/regions/region.h"
#include "shell/services.h"
#include "text/caret_moves.h"
#include "text/coded_text.h"
#include "text/editor_state.h"
#include "text/text_display.h"
#include "text/text_editor.h"

namespace solvane {
namespace {

// Keyboard moves, the mark command and mouse drags all end in the same shared state of
// text_editor: its caret and its marks. A keyboard move works out a fixed end and a new caret
// place, sets the selection from them and then puts the caret. A drag turns two corners of a box
// into text positions and selects between those. Reading the old caret and marks has to come
// before setting new ones, since the fixed end is derived from them.
command_code control_form(command_code code) {
    switch (code) {
    case command_code::skiphome: return command_code::skiphomectrl;
    case command_code::skipline: return command_code::skiplinectrl;
    case command_code::skipchar: return command_code::skipword;
    default: return code;
    }
}

// The end of the selection that stays where it is.
text_position selection_anchor() {
    const text_block& block = *text_editor.cText;
    const text_marks& marks = text_editor.marks;
    if (marks.state == mark_state::none)
        return text_editor.caret;
    // Compared by character number, because the end of a wrapped line and the start of the next
    // are unequal positions for the same place. With marks at 3 and 8, a caret at 3 keeps 8 fixed
    // and a caret at 8 keeps 3.
    return charNumber(block, marks.start) == charNumber(block, text_editor.caret) ? marks.end : marks.start;
}

text_range caret_move(command_code code) {
    const text_block& block = *text_editor.cText;
    // Both ends come from the word here, so the old anchor plays no part.
    if (code == command_code::wordselect)
        return word_at(block, text_editor.caret);
    const auto move = text_modes.backward ? caret_move_back : caret_move_forward;
    return {selection_anchor(), move(block, text_editor.caret, code)};
}

} // namespace

void move_caret_command(command_code code, std::string_view argument) {
    text_scanner flags(argument);
    // The scanner moves on with each call, so extend has to be read before control. A flag that
    // can't be read counts as off.
    const bool extend = flags.integer().value_or(0) != 0;
    const bool control = flags.integer().value_or(0) != 0;
    // Taken before the selection changes: a move that drops the selection must refresh the font
    // bar too.
    const bool had_selection = !text_selection_empty();

    const text_range move = caret_move(control ? control_form(code) : code);
    // Without extend both ends are the same position, so the range is empty.
    select_text(extend ? move.start : move.end, move.end);
    place_text_caret(move.end);
    text_editor.undo_needed = true;
    if (had_selection || !text_selection_empty())
        update_font_bar();
}

void text_mark_command() {
    const text_block& block = *text_editor.cText;
    text_position mark = text_editor.caret;
    if (mark.offset > 0 && mark.offset == block.lines[mark.line].length)
        caret_step_back(block, mark);

    if (text_editor.marks.state == mark_state::none) {
        set_text_marks({mark_state::anchor, mark, mark});
    } else if (text_editor.marks.state == mark_state::anchor) {
        // The later of anchor and caret, by line and then by offset. It is worked out before
        // select_text, which sets the marks anew.
        text_position after = std::max(text_editor.marks.start, mark);
        select_text(text_editor.marks.start, mark);
        caret_step_forward(block, after);
        place_text_caret(after);
    } else {
        set_text_marks({});
    }
}

void set_cursor_position(int row, int column) {
    place_text_caret(get_text_position_for_point(*text_editor.cText, row, column));
    text_editor.undo_needed = true;
}

void clear_text_marks(bool redraw) {
    if (text_editor.marks.state == mark_state::none)
        return;
    set_text_marks({});
    if (redraw)
        redisplay_text_region();
}

std::string get_text_selection_string() {
    if (text_selection_empty())
        return {};
    const text_span span = selected_span();
    return visible_characters(std::string_view(text_editor.cText->text).substr(span.from, span.to - span.from));
}

// The highlight is the selection itself, so it always shows what releasing the button would select.
void emphasize_text(region_record& region, const box& old_drag, const box& new_drag) {
    if (old_drag != new_drag)
        set_marks_from_pixel_box(region, new_drag);
}

void set_marks_from_pixel_box(region_record& region, const box& drag) {
    text_block* block = region.data.text();
    if (block == nullptr || block->kind == text_kind::page_break)
        return;
    // The block must be the open one first, because set_cursor_position resolves its point against
    // text_editor.cText.
    if (block != text_editor.cText)
        text_edit_open(*block);
    set_cursor_position(drag.top, drag.left);
    select_text(text_editor.caret, get_text_position_for_point(*block, drag.bottom, drag.right));
    // A real selection leaves the caret at its start mark; an empty one leaves it at the drag's
    // top left point.
    if (!text_selection_empty())
        place_text_caret(text_editor.marks.start);
    redisplay_text_region();
}

} // namespace solvane
