// Copy, Cut and Paste inside the edited equation.
#pragma once

namespace solvane {

void eqn_copy();
// Leaves the clipboard alone while the worksheet is deleting regions.
void eqn_cut();
void eqn_paste();

// The selection is a part of a book author's region that the reader may not remove.
[[nodiscard]] bool cut_blocked_by_lock();

// A new picture region from the clipboard's bitmap or metafile; nothing when it holds none.
void paste_clipboard_bitmap();
void paste_clipboard_metafile();

} // namespace solvane
