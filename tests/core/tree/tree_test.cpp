// Linking, copying and freeing trees, and resizing matrices.
#include "core/tree/matrix_template.h"
#include "core/tree/tree_walk.h"
#include "equation/edit/editor_state.h"
#include "support/equation_text.h"

#include <gtest/gtest.h>

namespace solvane::test {
namespace {

expr_node* sum_of(const char* left, const char* right) {
    return new_operator_node(node_kind::plus, new_name_node(left), new_name_node(right));
}

// A sum on the left reads the same without parentheses, since x+y+b groups from the left. On the
// right they are needed, or a+(x+y) would become (a+x)+y.
TEST(tree, an_operand_of_equal_class_gets_parentheses_only_on_the_right) {
    expr_node* tree = sum_of("a", "b");
    for (expr_node* old_operand : {tree->left, tree->right}) {
        replace_operand_by_precedence(old_operand, sum_of("x", "y"));
        // Replacing only unlinks the old operand, which the caller must still free.
        free_expr_node(old_operand);
    }
    EXPECT_EQ(tree_shape(tree), "+(+(x y) P(+(x y)))");
    free_expr_tree(tree);
}

TEST(tree, a_copy_keeps_no_result_and_only_the_flag_of_an_automatic_limit) {
    expr_node* tree = new_operator_node(node_kind::ovalue, new_expr_node(node_kind::odisp), new_name_node("km"));
    tree->right->flags.copy_keep = true;
    tree->right->flags.constant = true;
    expr_node* copy = copy_expr_tree(tree);
    // The source is freed before the copy is looked at, so the copy must own all its nodes.
    free_expr_tree(tree);
    EXPECT_EQ(tree_shape(copy), "=(_ km)");
    EXPECT_TRUE(copy->right->flags.copy_keep);
    EXPECT_FALSE(copy->right->flags.constant);

    // Freeing a node must also clear the editor's pointer to it, or the editor would be left with
    // a dangling cursor.
    eqn_editor.cursorBoxNode = copy->right;
    free_expr_tree(copy);
    EXPECT_EQ(eqn_editor.cursorBoxNode, nullptr);
}

TEST(tree, a_very_long_list_is_walked_without_recursion) {
    constexpr int items = 200'000;
    expr_node* list = new_null_node();
    const expr_node* first = list;
    // Each step puts the whole list so far under a new node's left side, so the tree is about
    // 200,000 levels deep and one stack frame per level could exhaust the stack.
    for (int count = 1; count < items; ++count)
        list = new_operator_node(node_kind::sequence, list, new_null_node());
    expr_node* copy = copy_expr_tree(list);
    EXPECT_EQ(count_list_items(copy), items);
    EXPECT_TRUE(expr_tree_contains(first, list));
    // Containment goes by node address, so an equal node in the copy does not count.
    EXPECT_FALSE(expr_tree_contains(first, copy));
    free_expr_tree(copy);
    free_expr_tree(list);
}

// With the whole matrix as cursor, new rows and columns go in front. Removal starts at the
// cursor's own row or column: from 'a', one row less and one column more turn "abcd" into "b_d".
// Sizes that cannot stand leave the matrix as it was: no rows at all, a single element, or 10 by
// 11, which is over 100 elements.
TEST(matrix_template, rows_and_columns_come_after_the_cursor_and_go_from_it) {
    constexpr char whole = ' ';
    const struct {
        char cursor;
        int rows;
        int columns;
        const char* elements; // column by column, from a c / b d
    } cases[] = {
        {'b', 1, 0, "ab_cd_"}, {whole, 1, 0, "_ab_cd"}, {'c', 0, 1, "abcd__"}, {whole, 0, 1, "__abcd"},
        {'a', 0, -1, "cd"},    {'b', -1, 0, "ac"},      {'a', -1, 1, "b_d"},   {'b', -2, 0, "abcd"},
        {'a', -1, -1, "abcd"}, {'a', 8, 9, "abcd"},
    };
    for (const auto& each : cases) {
        expr_node* matrix = new_null_node();
        ASSERT_TRUE(make_matrix_template(matrix, 2, 2));
        // The matrix node itself stands for the whole, and stays the cursor unless the loop finds
        // the named element.
        expr_node* cursor = matrix;
        char name = 'a';
        for (expr_node* link = matrix->right; link->is(node_kind::inarray); link = link->left, ++name) {
            set_node_to_name_char(link->right, name);
            cursor = name == each.cursor ? link->right : cursor;
        }
        resize_matrix_template(cursor, each.rows, each.columns);

        std::string elements;
        for (const expr_node* link = matrix->right; link->is(node_kind::inarray); link = link->left)
            elements += tree_shape(link->right);
        EXPECT_EQ(elements, each.elements);
        // Every element prints as one character, a name or a blank, so the length of the text is
        // the number of elements.
        EXPECT_EQ(matrix_rows(matrix->right) * matrix_cols(matrix->right), static_cast<int>(elements.size()));
        free_expr_tree(matrix);
    }
}

} // namespace
} // namespace solvane::test
