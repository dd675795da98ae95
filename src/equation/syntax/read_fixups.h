// What is done to an equation between its last stored character and its first layout.
#pragma once

namespace solvane {

struct expr_node;

// Deeper trees are refused, since layout and evaluation recurse. A long sum, list or matrix is not nesting.
inline constexpr int max_nesting_depth = 400;

// Gives the operators their true shapes, and takes away the parentheses that only the stored form needs.
// False when the tree is not one that the editor could have made.
[[nodiscard]] bool finish_read_tree(expr_node* root);
// The same for the axes of a plot, once it has its format.
[[nodiscard]] bool finish_plot_axes(expr_node* plot);

[[nodiscard]] bool is_nested_deeper_than(const expr_node* tree, int limit);

} // namespace solvane
