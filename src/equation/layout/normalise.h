// The changes that layout makes to a tree before it measures it. They stay, and are stored with the equation.
#pragma once

namespace solvane {

struct eqn_region;
struct expr_node;

// Gives the node the operands that its layout rule expects: the places of a newly typed integral, sum, limit or
// derivative; parentheses round a compound base; in a calculated equation, the nodes that show the results.
void normalise_node(eqn_region& equation, expr_node& node);

} // namespace solvane
