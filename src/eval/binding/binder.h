// Binding prepares an expression for evaluation: it resolves names, checks contexts, works out units and folds
// constants. Every bool is true on success; a failure has attached its error.
#pragma once

namespace solvane {

struct eqn_region;
struct expr_node;

// Binds one expression of a region, marking all its undefined names rather than the first.
bool bind_region(eqn_region* region, expr_node* expression);

bool bind_node(eqn_region* region, expr_node* node);

// Sets eval_state.must_evaluate when the definition that the name is bound to has changed since it last looked.
void note_value_type_change(expr_node* name);

// Makes a name's value its own cell, copying a shared one. False, with nothing attached, when there is no memory.
bool mark_node_evaluated(expr_node* name);

} // namespace solvane
