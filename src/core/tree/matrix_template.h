// Matrices as they are typed: closed parentheses round a chain of `inarray` links, one for each element.
// Link k holds element k on its right and link k + 1 on its left; a placeholder that is never shown ends the chain.
#pragma once

namespace solvane {

struct expr_node;

inline constexpr int max_matrix_elements = 100;

// Counted along the chain: link k is at row k % rows, column k / rows.
struct matrix_position {
    int row = 0;
    int column = 0;
};

// Turns an empty placeholder into a matrix of placeholders. False if the node is anything else.
bool make_matrix_template(expr_node* placeholder, int rows, int columns);

[[nodiscard]] bool is_matrix_node(const expr_node* node);
// The nearest link at or above the node (for a matrix node, its first link), or null.
[[nodiscard]] expr_node* matrix_element_of(expr_node* node);
[[nodiscard]] int matrix_rows(const expr_node* element);
[[nodiscard]] int matrix_cols(const expr_node* element);
[[nodiscard]] matrix_position matrix_element_position(expr_node* node);
// The matrix node that holds the element (or is the node itself), or null.
[[nodiscard]] expr_node* matrix_of_element(expr_node* node);

// Positive counts insert rows and columns, negative ones delete them. Both checks are false outside a matrix.
[[nodiscard]] bool matrix_resize_allowed(expr_node* node, int added_rows, int added_columns);
[[nodiscard]] bool matrix_size_within_limit(expr_node* node, int added_rows, int added_columns);
// Inserts after, or deletes from, the node's row and column; given the matrix node, inserts before the first.
// A request that fails either check does nothing.
void resize_matrix_template(expr_node* node, int added_rows, int added_columns);

} // namespace solvane
