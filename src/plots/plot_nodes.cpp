// Finds and completes the arguments of X-Y and polar plots. An axis is ((upper, lower), (marker 1, marker 2)), list.
#include "plots/plot_nodes.h"

#include "core/base/text.h"
#include "equation/edit/editor_state.h"
#include "equation/syntax/tree_queries.h"
#include "eval/values/value_entry.h"
#include "plots/plot_data.h"

namespace solvane {
namespace {

// Reads and repairs the bind tree under a plot node. The readers are tolerant: an axis whose pairs
// are not all in place yields its list alone. The completer builds what is lacking, after which
// the same readers find the list, both limits and both markers of each axis.
bool is_pair(const expr_node* node) {
    return node_is(node, node_kind::bind);
}

expr_node* new_pair(expr_node* left, expr_node* right) {
    return new_operator_node(node_kind::bind, left, right);
}

expr_node* new_empty_pair() {
    return new_pair(new_null_node(), new_null_node());
}

axis_nodes nodes_of_axis(expr_node* axis) {
    if (!is_pair(axis))
        return {.list = axis};
    const expr_node* pairs = axis->left;
    // All three pairs must be there before any limit or marker is handed out, so callers get the
    // four together or none.
    if (!is_pair(pairs) || !is_pair(pairs->left) || !is_pair(pairs->right))
        return {.list = axis->right};
    return {axis->right, pairs->left->left, pairs->left->right, pairs->right->left, pairs->right->right};
}

// Whatever stands where a pair should be, as it may in a file, becomes the pair's first member.
expr_node* as_pair(expr_node* node) {
    if (is_pair(node))
        return node;
    return node != nullptr ? new_pair(node, new_null_node()) : new_empty_pair();
}

expr_node* completed_axis(expr_node* axis) {
    // A bare list x becomes ((_, _), (_, _)), x, with _ for a null node.
    if (!is_pair(axis))
        axis = new_pair(new_empty_pair(), axis != nullptr ? axis : new_null_node());
    expr_node* pairs = as_pair(axis->left);
    // With neither side a pair, (a, b) is taken as upper and lower limit and becomes ((a, b), (_,
    // _)). If one side is a pair, the shape is already right and only the other side is wrapped
    // below.
    if (!is_pair(pairs->left) && !is_pair(pairs->right))
        pairs = new_pair(pairs, new_empty_pair()); // they were the limits alone
    set_left_child(pairs, as_pair(pairs->left));
    set_right_child(pairs, as_pair(pairs->right));
    set_left_child(axis, pairs);
    return axis;
}

} // namespace

plot2d_nodes plot2d_axis_nodes(const expr_node* plot) {
    return {nodes_of_axis(plot->left), nodes_of_axis(plot->right)};
}

void complete_plot_arguments(expr_node* plot) {
    set_left_child(plot, completed_axis(plot->left));
    set_right_child(plot, completed_axis(plot->right));
}

void rebuild_limit_text(expr_node* limit) {
    limit->text = format_text("%.6lg", limit->value->entry.re);
}

plot_data* plot_data_of(const expr_node* plot) {
    const value_record* record = plot->value;
    return record != nullptr && record->entry.has(value_type::plot) ? record->entry.plot : nullptr;
}

expr_node* edited_plot() {
    return eqn_editor.edited_equation != nullptr ? get_plot_node(eqn_editor.edited_equation) : nullptr;
}

} // namespace solvane
