// Binding prepares an expression for evaluation: it resolves names, checks contexts, works out units and folds
// constants. Every bool is true on success; a failure has attached its error.
#pragma once

#include <span>
#include <vector>

namespace solvane {

struct eqn_region;
struct expr_node;

// Binds one expression of a region, marking all its undefined names rather than the first.
bool bind_region(eqn_region* region, expr_node* expression);

bool bind_node(eqn_region* region, expr_node* node);

// Binds each in turn. An undefined name does not stop it, so that all of them are marked; any other error does.
bool bind_all(eqn_region* region, std::span<expr_node* const> nodes);
bool bind_both(eqn_region* region, expr_node* first, expr_node* second);
bool bind_list_items(eqn_region* region, expr_node* list);

// Marks the name as undefined, now or at the end of bind_region(). Always false.
bool note_undefined_name(eqn_region* region, expr_node* name);

struct binding_state {
    std::vector<expr_node*>* undefined_names = nullptr; // where they are collected; null attaches each at once
    int depth = 0;                                      // of the tree, through the bodies of the functions called
    expr_node* plot = nullptr;                          // the X-Y plot being bound
    expr_node* outermost_call = nullptr;                // while the body of a function is bound for a call

    // The region's iteration may end early: it defines from a list, or uses READ or until.
    bool list_definition = false;

    bool uses_tolerance = false; // something that has been bound depends on TOL
};

inline binding_state binding;

} // namespace solvane
