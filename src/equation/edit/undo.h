// One level of undo inside the edited equation, and the return of an equation that was deleted whole.
#pragma once

namespace solvane {

// Does nothing unless an equation is being edited.
void save_undo_copy();
void discard_undo_copy();
// Swaps the copy with the equation, so that a second call redoes.
void restore_undo_copy();

// Keeps a copy of the equation if the cursor is on its top expression, and tells the worksheet that Undo is possible.
void keep_deleted_equation();
void drop_deleted_equation();
// Makes the kept copy a new region at its old place.
void undo_deleted_equation();

} // namespace solvane
