// Building a matrix of placeholders, and inserting and deleting its rows and columns.
#include "core/tree/matrix_template.h"

#include "core/tree/expr_node.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace solvane {

namespace {

using element_list = std::vector<expr_node*>;

// Hangs a new chain with these elements, given in chain order, under the matrix node.
void link_elements(expr_node* matrix, const element_list& elements, int rows, int columns) {
    // The chain is built from its tail: the closing placeholder comes first, then the elements
    // from last to first, each new link taking the chain so far as its left operand. With elements
    // a, b, c the link for c is made first and the link for a ends up directly under the matrix.
    // Every link gets both dimensions, so they can be read from whichever link is at hand.
    expr_node* chain = new_null_node();
    for (auto element = elements.rbegin(); element != elements.rend(); ++element) {
        chain = new_operator_node(node_kind::inarray, chain, *element);
        chain->small_value = rows;
        chain->wide_value = static_cast<std::uint32_t>(columns);
    }
    set_right_child(matrix, chain);
}

// Frees the chain and gives its elements.
element_list take_elements(expr_node* matrix) {
    element_list elements;
    // Elements are detached as they are collected, because freeing the chain below would otherwise
    // take them with it. Whoever receives the list must link or free each one.
    for (expr_node* link = matrix->right; link->kind == node_kind::inarray; link = link->left) {
        elements.push_back(link->right);
        detach_expr_node(link->right);
    }
    free_expr_tree(matrix->right);
    matrix->right = nullptr;
    return elements;
}

expr_node* matrix_of_link(expr_node* link) {
    // Stops at the matrix's own parentheses, so a matrix nested in another gives the inner one.
    while (node_is(link, node_kind::inarray))
        link = link->parent;
    return link;
}

// The insertion or deletion of lines (rows or columns) at an index.
struct line_change {
    int at;
    int added;

    // Which line stood at `line` before the change; -1 for a new one.
    [[nodiscard]] int source_of(int line) const {
        if (line < at)
            return line;
        return line < at + added ? -1 : line - added;
    }
};

line_change change_at(int cursor_line, int added, bool whole_matrix) {
    return {added > 0 && !whole_matrix ? cursor_line + 1 : cursor_line, added};
}

} // namespace

bool make_matrix_template(expr_node* placeholder, int rows, int columns) {
    if (!node_is(placeholder, node_kind::null) || rows < 1 || columns < 1)
        return false;
    element_list elements(static_cast<std::size_t>(rows) * static_cast<std::size_t>(columns));
    for (expr_node*& element : elements)
        element = new_null_node();
    // The placeholder becomes the matrix node in place, so its parent's link to it stays valid.
    placeholder->kind = node_kind::closed_parens;
    link_elements(placeholder, elements, rows, columns);
    return true;
}

bool is_matrix_node(const expr_node* node) {
    // The first link is what distinguishes a matrix from an ordinary closed group, which has the
    // same kind word.
    return node != nullptr && node->kind == node_kind::closed_parens && node_is(node->right, node_kind::inarray);
}

expr_node* matrix_element_of(expr_node* node) {
    if (is_matrix_node(node))
        return node->right;
    while (node != nullptr && node->kind != node_kind::inarray)
        node = node->parent;
    return node;
}

int matrix_rows(const expr_node* element) {
    return element->small_value;
}

int matrix_cols(const expr_node* element) {
    return static_cast<int>(element->wide_value);
}

matrix_position matrix_element_position(expr_node* node) {
    const expr_node* link = matrix_element_of(node);
    // Outside a matrix the result is also row 0, column 0, so test for a link first where the
    // difference matters.
    if (link == nullptr)
        return {};
    int index = 0;
    // The number of links above is the element's index, and elements run down the columns: with 2
    // rows, index 3 is row 1, column 1.
    for (; node_is(link->parent, node_kind::inarray); link = link->parent)
        ++index;
    return {index % matrix_rows(link), index / matrix_rows(link)};
}

expr_node* matrix_of_element(expr_node* node) {
    expr_node* link = matrix_element_of(node);
    return link != nullptr ? matrix_of_link(link) : nullptr;
}

bool matrix_resize_allowed(expr_node* node, int added_rows, int added_columns) {
    const expr_node* link = matrix_element_of(node);
    if (link == nullptr)
        return false;
    const matrix_position position = matrix_element_position(node);
    // Added in 64 bits, since the sum of two ints could overflow.
    const std::int64_t rows = std::int64_t{matrix_rows(link)} + added_rows;
    const std::int64_t columns = std::int64_t{matrix_cols(link)} + added_columns;
    // A 1 by 1 result is refused. The position tests keep a deletion from running past the last
    // line: with 3 rows and the cursor in row 1, deleting 2 leaves 1 and passes, but from row 2 it
    // fails.
    return rows >= 1 && columns >= 1 && rows * columns >= 2 && position.row <= rows && position.column <= columns;
}

bool matrix_size_within_limit(expr_node* node, int added_rows, int added_columns) {
    const expr_node* link = matrix_element_of(node);
    if (link == nullptr)
        return false;
    const std::int64_t rows = std::int64_t{matrix_rows(link)} + added_rows;
    const std::int64_t columns = std::int64_t{matrix_cols(link)} + added_columns;
    return rows * columns <= max_matrix_elements;
}

void resize_matrix_template(expr_node* node, int added_rows, int added_columns) {
    if (!matrix_resize_allowed(node, added_rows, added_columns) ||
        !matrix_size_within_limit(node, added_rows, added_columns))
        return;
    expr_node* matrix = matrix_of_element(node);
    // Position and old size must be read now, since taking the elements out frees the links that
    // hold them.
    const matrix_position position = matrix_element_position(node);
    const line_change row_change = change_at(position.row, added_rows, node == matrix);
    const line_change column_change = change_at(position.column, added_columns, node == matrix);
    const int old_rows = matrix_rows(matrix->right);
    const int rows = old_rows + added_rows;
    const int columns = matrix_cols(matrix->right) + added_columns;
    element_list old_elements = take_elements(matrix);
    element_list elements;
    for (int index = 0; index < rows * columns; ++index) {
        const int old_row = row_change.source_of(index % rows);
        const int old_column = column_change.source_of(index / rows);
        const bool is_new = old_row < 0 || old_column < 0;
        // Index into the old chain, hence the old row count. Deleting row 0 of a 2 by 2 matrix a,
        // b, c, d picks old indices 1 and 3, so b and d stay. Each element moved leaves null
        // behind.
        elements.push_back(is_new ? new_null_node()
                                  : std::exchange(old_elements[old_column * old_rows + old_row], nullptr));
    }
    // What is not null by now was in a deleted row or column.
    for (expr_node* deleted : old_elements)
        free_expr_tree(deleted);
    link_elements(matrix, elements, rows, columns);
}

} // namespace solvane
