// The state of the text editor, and the steps that all its commands share.
//
// A command changes the text, the caret or the marks through the functions here, which note the rows that no longer
// look as they were drawn; `redisplay_text_region` then repaints those.

#pragma once

#include "core/base/box.h"
#include "text/line_wrap.h"
#include "text/text_block.h"

#include <optional>
#include <string>

namespace solvane {

enum class mark_state { none, anchor, selection };

struct text_marks {
    mark_state state = mark_state::none;
    text_position start;
    text_position end;
};

// Offsets into the text.
struct text_span {
    int from = 0;
    int to = 0;
};

// Positions are character numbers, which stay true when the text is wrapped otherwise.
struct text_snapshot {
    std::string text;
    int wrap_width = 0;
    int caret = 0;
    int selection_start = 0;
    int selection_end = 0;
};

// One for each document.
struct text_edit_state {
    text_block* cText = nullptr; // the text being edited
    text_position caret;
    text_marks marks;

    box frame;                            // as it was last drawn
    std::optional<row_range> redraw_rows; // waiting to be repainted

    bool kind_pending = false; // the region is so new that the next command decides its kind
    bool is_new = false;       // the region was made in this edit
    bool only_shown = false;   // opened by a search, without being the active region
    bool format_changed = false;
    bool undo_needed = false; // the next edit first takes a snapshot
    std::optional<text_snapshot> undo;
};

// The same in every document.
struct text_edit_modes {
    bool backward = false; // the direction of the skip commands
    bool overwrite = false;
    bool editing_on = true;
};

inline text_edit_state text_editor;
inline text_edit_modes text_modes;

// Makes a block the one being edited, with the caret at its start.
void text_edit_open(text_block& block);

// Leaves the edited region and repaints it without frame, caret and marks.
void close_text_region();

// For a block that is about to be freed: no document goes on editing it.
void forget_text_block(const text_block& block);

// ---- Caret and marks

[[nodiscard]] int caret_offset();

// The caret's column, kept inside the region.
[[nodiscard]] int caret_column();

void place_text_caret(text_position position);

// Selects between two positions, in either order; nothing when no character lies between them.
void select_text(text_position one_end, text_position other_end);

void set_text_marks(const text_marks& marks);

// The selection; without one, the empty span at the caret.
[[nodiscard]] text_span selected_span();

// ---- Edits

// Before every change: the document has changed, and the text as it is can be brought back by undo.
void begin_text_edit();

// Replaces a span by coded text, and leaves the caret after it and no marks.
void splice_text(text_span span, std::string_view replacement);

// The same for characters alone: the codes within the span stay, after the replacement.
void replace_characters(text_span span, std::string_view replacement);

// Changes the font of the characters of a span to what is present in `change`, and leaves the caret after that many
// characters and no marks.
void change_text_font(text_span span, const rtf_font_state& change, int caret_number);

// Wraps the whole text anew, keeping the caret and the selection on their characters.
void rewrap_edited_text();

[[nodiscard]] text_snapshot take_text_undo_snapshot();
void restore_text_snapshot(const text_snapshot& snapshot);

} // namespace solvane
