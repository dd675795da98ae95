// Copy, Cut and Paste inside the edited equation.
#pragma once

namespace solvane {

void eqn_copy();
// Leaves the clipboard alone while the worksheet is deleting regions.
void eqn_cut();
void eqn_paste();

// The selection is a part of a book author's region that the reader may not remove.
[[nodiscard]] bool cut_blocked_by_lock();

// While it lives, the mark of the edited equation's cursor is off the screen, so that a picture taken of the screen
// shows the equation as it is; then the mark is drawn again.
class equation_mark_hidden {
public:
    equation_mark_hidden();
    ~equation_mark_hidden();
    equation_mark_hidden(const equation_mark_hidden&) = delete;
    equation_mark_hidden& operator=(const equation_mark_hidden&) = delete;

private:
    bool hidden_ = false;
};

// A new picture region from the clipboard's bitmap or metafile; nothing when it holds none.
void paste_clipboard_bitmap();
void paste_clipboard_metafile();

} // namespace solvane
