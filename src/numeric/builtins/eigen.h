// Eigenvalues and eigenvectors, on the value stack. The dispatcher runs them under a floating-point guard.
#pragma once

namespace solvane {

struct eqn_region;
struct expr_node;

void eigenvals_builtin(eqn_region* region, expr_node* node);
void eigenvec_builtin(eqn_region* region, expr_node* node);

} // namespace solvane
