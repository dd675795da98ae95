// The rules by which size and list style pass from a node to its operands.
#include "equation/layout/node_walk.h"

#include "core/tree/expr_node.h"
#include "equation/syntax/tree_queries.h"
#include "graphics/draw/draw_text.h"
#include "graphics/fonts/font_styles.h"

namespace solvane {

namespace {

list_style style_of_list(const node_visit& parent, const expr_node* list) {
    if (!node_is(list, node_kind::sequence))
        return list_style::row;
    if (parent.node->is(node_kind::sequence)) {
        // A chain holds its items on the right and its inner links on the left. In a column, a
        // list that is itself an item is therefore set as a row, while the link on the left
        // carries the column style on down.
        const bool is_an_item = parent.list == list_style::column && list == parent.node->right;
        return is_an_item ? list_style::row : parent.list;
    }
    if (is_vector_definition(*parent.node))
        return list_style::column;
    return is_in_plot_x_bounds(parent.node) ? list_style::plot_axis : list_style::row;
}

node_visit operand_visit(const node_visit& parent, expr_node* operand, bool is_script) {
    // Once reduced, everything below stays reduced. A plot reduces both of its operands.
    const bool reduced = parent.reduced || is_script || parent.node->is(node_kind::plot);
    return {operand, reduced, style_of_list(parent, operand)};
}

} // namespace

node_visit first_visit(expr_node* node) {
    return {node, !full_size_fonts_active(), list_style::row};
}

node_visit left_visit(const node_visit& parent) {
    return operand_visit(parent, left_operand(parent.node), parent.node->is(node_kind::nthderiv));
}

node_visit right_visit(const node_visit& parent) {
    const expr_node& node = *parent.node;
    const bool is_script = node.is(node_kind::power) || node.is(node_kind::subscript) || node.is(node_kind::matcol);
    return operand_visit(parent, right_operand(parent.node), is_script);
}

node_context enter_node(eqn_region& equation, const node_visit& visit) {
    // The size and font must be selected before the measures are read in the return line. The
    // visit's node must not be null, so visits from left_visit and right_visit need a check first.
    // Nothing is restored here: the selection stays until the next one.
    select_font_size(visit.reduced);
    set_current_font(font_tag::variables);
    return {equation, *visit.node, visit, current_glyph_metrics()};
}

bool is_vector_definition(const expr_node& node) {
    if (!node_is(left_operand(&node), node_kind::subscript) || !node_is(node.right, node_kind::sequence))
        return false;
    return node.is(node_kind::globeq) || (node.is(node_kind::define) && has_no_open_paren(node.right));
}

bool is_inner_link(const expr_node& node) {
    // A chain that hangs on the right of a link of its own kind is an item with its own topmost
    // link, so it does not count as inner.
    return node_is(node.parent, node.kind) && node.parent->left == &node;
}

bool ends_matrix_chain(const expr_node& node) {
    return node_is(node.parent, node_kind::inarray) && node.parent->left == &node && !node.is(node_kind::inarray);
}

bool lacks_operand(const expr_node& node) {
    // An evaluation without its right operand is complete enough to lay out: layout_evaluation
    // leaves an empty slot there.
    if (node.is(node_kind::compute))
        return node.left == nullptr;
    return (has_left_operand(node.kind) && node.left == nullptr) ||
           (has_right_operand(node.kind) && node.right == nullptr);
}

} // namespace solvane
