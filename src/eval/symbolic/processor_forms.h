// The symbolic processor writes as function calls what the program shows as matrices and operators.

#pragma once

#include "core/tree/owned_tree.h"
#include "eval/symbolic/processor_names.h"

#include <vector>

namespace solvane {

[[nodiscard]] owned_tree new_tagged_leaf(const tagged_name& name);

// The items of a comma list, or the one tree that is no list.
[[nodiscard]] std::vector<owned_tree> take_list_items(owned_tree list);

[[nodiscard]] owned_tree rows_to_column_matrix(std::vector<owned_tree> elements);

// The program's form of one node whose operands have been rewritten already. `has_met_root_form` keeps the question
// about a root that cannot be shown to once for each reply.
[[nodiscard]] owned_tree rewrite_kernel_forms(owned_tree node, bool& has_met_root_form);

} // namespace solvane
