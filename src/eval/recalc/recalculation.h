// When math regions are evaluated: in document order, global definitions first, and only those that are flagged.
#pragma once

namespace solvane {

struct eqn_region;
struct expr_node;

// Automatic recalculation: every flagged global definition, then every flagged region down to this one, or to the
// end of its solve block. In manual mode it only shows that a calculation is due.
void recalculate_document_from(eqn_region* drawn);

// Evaluates one region, whatever the mode.
void recalculate_region(eqn_region* region);

// After an edit: drops the region's result and values, flags it as new, and flags the regions that depend on it.
void recalc_region_now(eqn_region* region);

// The same, saving the equation for Undo first where the editor asks for that.
void recalc_changed_region(eqn_region* region);

// Only the flags: the region is to be evaluated and laid out, whatever binding finds.
void mark_as_new(eqn_region* region);

// Replaces what an evaluation displays by a placeholder; its units stay.
void release_region_result(eqn_region* region);

// The same for a solve operator, unless `from` lies in its result.
void release_solve_result(eqn_region* region, const expr_node* from);

// Makes the evaluator forget an equation that is about to be freed.
void notify_equation_removed(const eqn_region* region);

// Switches the current document's automatic recalculation off or on, and shows it in the status bar.
void set_manual_mode(bool on);

// The switch itself, of a document slot; -1 is the current document.
[[nodiscard]] bool& manual_mode_flag(int document = -1);

} // namespace solvane
