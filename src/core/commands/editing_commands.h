// Delete, cut, copy, paste, marking and aligning in the current document. While a region is being
// edited most of them hand the work to its editor; otherwise they act on the selected regions.
#pragma once

#include <string_view>

namespace solvane {

// True during Delete: an editor's cut then leaves the clipboard alone.
[[nodiscard]] bool deleting_regions();

// True while Delete or Cut removes regions: clearing an error then skips its follow-up work.
[[nodiscard]] bool removing_regions();

// True when the selection is text, or less than a whole equation.
[[nodiscard]] bool editor_holds_selection();

void delete_selected_regions();

// With `in_editor_done` the editors are not asked: the selected regions are cut.
void cut_to_clipboard(bool in_editor_done, bool to_clipboard);

// With `quiet` the status bar says nothing.
void copy_to_clipboard(bool quiet);

// Without `from_clipboard` only a pending undo of deleted regions is pasted.
void paste_from_clipboard(bool from_clipboard);

// Paste Special: the text is a format code character, a blank and a format name.
void paste_by_format_name(std::string_view text);

void mark_all_regions();
void toggle_region_mark();

enum class alignment { common_row, common_column };

void align_selected_regions(alignment direction);

// True when the current region has a hyperlink that does something.
[[nodiscard]] bool region_has_action();

} // namespace solvane
