// Sums and products, over a range variable or between two limits. The handlers evaluate their operands themselves.
#pragma once

namespace solvane {

struct eqn_region;
struct expr_node;

void range_accumulate(eqn_region* region, expr_node* node);
void indexed_accumulate(eqn_region* region, expr_node* node);

} // namespace solvane
