// What the rest of the program may ask of the text editor: its state, the selection, fonts, find and replace, the
// clipboard commands and undo. Points are relative to the anchor of the region.

#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace solvane {

struct box;
struct region_record;
struct text_block;

// ---- State

// Whether a text region is being edited.
[[nodiscard]] bool text_region_active();

// Forgets the edited region, its caret and its marks, without drawing.
void leave_text_region();

// The flag behind `editing_in_progress` for text: on from `reset_find_string` or the opening of a text region until
// the equation editor clears its cursor with `mark_text_editing_off`.
[[nodiscard]] bool text_editing_on();
void reset_find_string();
void mark_text_editing_off();

// Each document slot has an editor state of its own, kept here while another document is current.
void text_edit_state_save(int slot);
void text_edit_state_restore(int slot);
void text_edit_state_reset(int slot);

// Whether the edited region has changed since editing began.
[[nodiscard]] bool get_text_format_changed();

void update_text_caret();

// Swaps the edited text with what it was before the last edit.
void undo_text_edit();

// ---- Selection

// True also when no region is being edited.
[[nodiscard]] bool text_selection_empty();

void clear_text_marks(bool redraw);

// The selected characters, without formatting.
[[nodiscard]] std::string get_text_selection_string();

// A drag goes from the point (top, left) of its box to the point (bottom, right), in whichever direction.
// While it lasts, `emphasize_text` moves the highlight; at its end, `set_marks_from_pixel_box` selects.
void emphasize_text(region_record& region, const box& old_drag, const box& new_drag);
void set_marks_from_pixel_box(region_record& region, const box& drag);

// ---- Fonts

// The font of the selection, or at the caret. What the selection mixes is neutral, as is all of it outside a text.
struct selection_font {
    static constexpr int mixed = 2;
    static constexpr int lowered = 3;
    static constexpr int raised = -3;
    static constexpr int mixed_position = 99;

    std::string face = "no_change";
    int points = 0;
    int bold = mixed; // else 0 or 1
    int italic = mixed;
    int underline = mixed;
    int position = mixed_position; // else `lowered`, `raised` or 0
};

[[nodiscard]] selection_font get_selection_font_info();

// The `position` of `get_selection_font_info` alone.
[[nodiscard]] int get_selection_font_flags();

// Changes the Text font tag by a font-style record, and wraps every text region again. Editing ends.
void change_default_text_font(std::string_view record);

// ---- Find and replace

struct text_point {
    int row = 0;
    int column = 0;
};

// The place of the caret in the region being edited, from which a search in it goes on.
[[nodiscard]] std::optional<text_point> edited_text_caret();

// Searches from `from` (from the start or the end of the text when that lies outside it). On a match the region is
// open with its caret at the match, whose place is returned; with none, editing ends.
[[nodiscard]] std::optional<text_point> find_text_in_region(text_block* block, text_point from, bool backward,
                                                            std::string_view wanted);

// Takes the selection as the found text when it is exactly `wanted`; returns the place of the caret.
[[nodiscard]] std::optional<text_point> find_text_from_point(text_block* block, bool backward, std::string_view wanted);

// Selects the found text.
void set_marks_for_found_text();

// Replaces the text found by searching for `wanted`, and returns the place after the replacement.
std::optional<text_point> txt_replace(std::string_view wanted, std::string_view replacement);

// ---- Clipboard

void text_copy_command();
void text_cut_command();

// Pastes at the caret: rich text if there is any and `plain_only` is false, else plain text.
void paste_into_text_region(bool plain_only);

// The same as a new paragraph at the crosshair's row, when no region is being edited.
void paste_text_from_clipboard(bool plain_only);

} // namespace solvane
