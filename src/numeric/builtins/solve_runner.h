// Solves the constraints of a solve block for the unknowns that its call of find or minerr names.
#pragma once

#include <span>

namespace solvane {

struct eqn_region;
struct expr_node;
struct solve_block_record;

enum class constraint_kind { equality, inequality };

inline constexpr int max_constraints = 50;

// Makes or resets the record on the call's name node; the scan gives the constraints in document order.
void solve_block_alloc(eqn_region* region, expr_node* call, std::span<const constraint_kind> constraints);

// Null is ignored.
void solve_block_free(solve_block_record* record);

// Binds the call, its unknowns and the block's regions. False with errors attached.
bool solve_block_check(eqn_region* region, expr_node* call);

// Pushes the solution; the arguments have not been evaluated.
void solve_find_eval(eqn_region* region, expr_node* call);

} // namespace solvane
