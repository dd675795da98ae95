// Solves the constraints of a solve block for the unknowns that its call of find or minerr names.
#pragma once

#include <vector>

namespace solvane {

struct eqn_region;
struct expr_node;

inline constexpr int max_constraints = 50;

// Held by the name node of the call. The regions are those of the last scan, in document order.
struct solve_block_record {
    std::vector<eqn_region*> constraints;
};

// Makes or renews the call's record. True when the constraints are not those that it had.
bool solve_block_alloc(expr_node* call, const std::vector<eqn_region*>& constraints);

// Null is ignored.
void solve_block_free(solve_block_record* record);

// Binds the call, its unknowns and the block's regions. False with errors attached.
bool solve_block_check(eqn_region* region, expr_node* call);

// Pushes the solution; the arguments have not been evaluated.
void solve_find_eval(eqn_region* region, expr_node* call);

} // namespace solvane
