// The frame round every edit: announcing a change before it is made, and showing the equation afterwards.
#pragma once

namespace solvane {

struct eqn_region;
struct expr_node;

// Call before changing the tree at `node`: takes the undo copy, drops stale values, and marks the document changed.
void mark_equation_changed(eqn_region* equation, expr_node* node);
// The same without a new undo copy, for a change that continues the last one.
void mark_equation_changed_again(eqn_region* equation, expr_node* node);
// The cursor is in a result of an equation that is switched off.
[[nodiscard]] bool result_edit_refused();

// Every command ends with one of these.
void eqn_finish_unchanged();
void eqn_finish_changed();
void eqn_finish_changed_errors(); // also clears the equation's errors
void eqn_drop_if_empty();
// An equation whose editing ends with nothing in it goes, as one emptied by an edit does, but the crosshair stays
// where it was put. False when it holds something.
bool eqn_remove_if_left_empty(eqn_region* equation);
void eqn_result_display_changed();

// Looks different while it is edited.
[[nodiscard]] bool needs_relayout_when_edited(const expr_node* tree);

} // namespace solvane
