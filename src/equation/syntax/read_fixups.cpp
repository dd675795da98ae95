// Reshaping and checking a tree that has been read.
#include "equation/syntax/read_fixups.h"

#include "core/files/file_version.h"
#include "core/tree/matrix_template.h"
#include "core/tree/tree_walk.h"
#include "equation/syntax/operator_table.h"
#include "equation/syntax/parentheses.h"
#include "equation/syntax/stored_codes.h"
#include "equation/syntax/tree_queries.h"
#include "equation/syntax/tree_shapes.h"
#include "eval/binding/lists.h"
#include "plots/plot_format.h"

#include <utility>
#include <vector>

namespace solvane {

namespace {

// Files up to this version stored the operand of a postfix operator without parentheses of its own.
constexpr std::uint32_t last_version_with_bare_postfix = 30000;

// Takes a snapshot of the tree, so that a caller can relink nodes without disturbing a walk in
// progress. The pointers are borrowed and stay valid only until their node is freed.
std::vector<expr_node*> nodes_of(expr_node* tree) {
    std::vector<expr_node*> nodes;
    for_each_node(tree, [&](expr_node* node) { nodes.push_back(node); });
    return nodes;
}

// Compares the exact kind, so open parentheses stay, and a null operand is allowed. The
// parentheses of a matrix stay too, because `is_whole_matrix` looks for a matrix node above the
// first link.
void drop_stored_parens(expr_node* node) {
    if (node != nullptr && node->kind == node_kind::closed_parens && !is_matrix_node(node))
        replace_by_operand(node, node->right);
}

expr_node* new_pair(expr_node* left, expr_node* right) {
    return new_operator_node(node_kind::bind, left, right);
}

// "((a,b,c) operator)" has been read as the operator with the list on its left.
bool restructure_template(expr_node* node) {
    // The number of items the stored list must have: four for an indexed sum or product, two for
    // an indefinite integral, three for the other templates.
    const std::size_t places = is_indexed_sum_or_product(node) ? 4 : node->is(node_kind::indefintg) ? 2 : 3;
    // `finish_names` has not run yet, so a stored placeholder word is still a name here. Only a
    // right operand that is truly absent passes this test.
    if (!node->left->is(node_kind::parens) || !node->right->is(node_kind::null))
        return false;
    const std::vector<expr_node*> items = list_items(node->left->right);
    if (items.size() != places)
        return false;
    // The items must leave the list before `replace_node` frees it, or they would be freed along
    // with the parentheses and commas.
    for (expr_node* item : items)
        detach_expr_node(item);
    // Four items (a,b,c,d) become the pairs a,b on the left and c,d on the right. Three items
    // (a,b,c) leave a alone on the left and pair b,c on the right. Two items go one to each side.
    replace_node(node->left, places == 4 ? new_pair(items[0], items[1]) : items[0]);
    replace_node(node->right, places == 2 ? items[1] : new_pair(items[places - 2], items[places - 1]));
    // The outer parentheses held the list and its operator together in the stored form. With the
    // operands in place they have no further use.
    drop_stored_parens(node->parent);
    return true;
}

// The templates are listed before the first one is reshaped. One nested in another's list stays
// valid, because items are moved and not copied. The first failure stops the work and leaves the
// tree partly reshaped, so a false result means that the tree is unusable.
bool restructure_special_operators(expr_node* root) {
    std::vector<expr_node*> templates = nodes_of(root);
    // An integral is not rebuilt from a list. Its two pairs are only checked later, in
    // `is_in_place`.
    std::erase_if(templates,
                  [](const expr_node* node) { return !is_template_operator(node) || node->is(node_kind::integral); });
    return std::ranges::all_of(templates, restructure_template);
}

bool is_fraction_in_parens(const expr_node* node) {
    return node_is(node, node_kind::parens) && node_is(node->right, node_kind::divide);
}

void fix_grouped_operands(expr_node* node) {
    if (has_grouped_operands(node->kind)) {
        // The grouping is now recorded in the operator's own kind, so the stored parentheses round
        // its operands would say the same thing twice.
        node->kind = grouped(node->kind);
        drop_stored_parens(left_operand(node));
        drop_stored_parens(right_operand(node));
    } else if (node->is(node_kind::uminus) && node->right->is(node_kind::parens)) {
        // A negated fraction needs no parentheses: -(a/b) loses its pair, and -((a/b)) loses the
        // outer pair and keeps the inner one. In -(a+b) they carry meaning and stay.
        if (is_fraction_in_parens(node->right) || is_fraction_in_parens(node->right->right))
            drop_stored_parens(node->right);
    }
}

void finish_names(expr_node* node) {
    // The reserved word stands for an empty place. Text and font tag are cleared with the kind, so
    // that nothing of the name is left on the placeholder.
    if (node->is(node_kind::name) && node->text == stored::placeholder) {
        node->kind = node_kind::null;
        node->text.clear();
        node->font_tag = 0;
    }
    const bool is_postfix =
        is_one_of(node, {node_kind::factorial, node_kind::conjugate, node_kind::transpose, node_kind::vectorize});
    // In a file of version 30001 the parentheses round the operand belong to the stored form and
    // go. In one of version 30000 they are part of the expression and stay.
    if (is_postfix && file_version() > last_version_with_bare_postfix)
        drop_stored_parens(node->left);
}

// Every link carries the counts read last, so the first one speaks for the chain.
bool is_whole_matrix(expr_node* first) {
    if (!is_matrix_node(first->parent) || matrix_rows(first) < 1 || matrix_cols(first) < 1)
        return false;
    // Counted in 64 bits, as is the product below, so that large stored counts cannot overflow.
    std::int64_t links = 0;
    expr_node* link = first;
    for (; link->is(node_kind::inarray); link = link->left) {
        if (matrix_rows(link) != matrix_rows(first) || matrix_cols(link) != matrix_cols(first))
            return false;
        ++links;
    }
    // The chain runs along the left operands and must end in a null node. A matrix of 2 rows and 3
    // columns needs exactly six links before it.
    return link->is(node_kind::null) && links == std::int64_t{matrix_rows(first)} * matrix_cols(first);
}

bool is_plain_pair(const expr_node* node) {
    return node->is(node_kind::bind) && !node->left->is(node_kind::bind) && !node->right->is(node_kind::bind);
}

// Looks at the parent without a null check, so it must be given nodes below the root. It expects
// the final shapes, after templates, grouping and names are done.
bool is_in_place(expr_node* node) {
    const expr_node* parent = node->parent;
    // A link further down the chain is accepted at once, since the first link checks the whole
    // chain. This also avoids counting the chain again for each link.
    if (node->is(node_kind::inarray))
        return (parent->is(node_kind::inarray) && hangs_on(side::left, node)) || is_whole_matrix(node);
    if (node->is(node_kind::integral))
        return is_plain_pair(node->left) && is_plain_pair(node->right);
    // These are the places that `restructure_template` fills with pairs. A limit, for example, may
    // have a pair on its right but not on its left.
    if (node->is(node_kind::bind) && is_template_operator(parent))
        return is_plain_pair(node) && !parent->is(node_kind::indefintg) &&
               (hangs_on(side::right, node) || parent->is(node_kind::integral) || is_indexed_sum_or_product(parent));
    // Outside templates, pairs belong to plot axes. The last case is the markers pair, still in
    // its stored parentheses as the right operand of the pair under the axis; `unwrap_plot_axes`
    // removes them later.
    if (node->is(node_kind::bind))
        return parent->is(node_kind::plot) || parent->is(node_kind::bind) ||
               (parent->kind == node_kind::closed_parens && parent->parent->is(node_kind::bind) &&
                hangs_on(side::right, parent) && parent->parent->parent->is(node_kind::bind));
    if (node->is(node_kind::ovalue))
        return parent->is(node_kind::compute) && hangs_on(side::right, node) && is_leaf_kind(node->left->kind);
    // The editor encloses such an argument: bare, it would be read back as applying to the function.
    if (node->is(node_kind::pair))
        return !opens_with_its_left_operand(node->right);
    return !is_graphic_node(node) || is_top_expression(node);
}

// Older plots had no markers: an axis held only its two limits. The flags of the horizontal axis are in the format's
// second block, those of the vertical one in its first.
void convert_plot_axes(expr_node* plot, plot_format& format) {
    for (auto [axis, flags] :
         {std::pair{plot->left, &format.second_axis}, std::pair{plot->right, &format.first_axis}}) {
        // An axis that already has markers holds a pair of pairs here, which is not plain, so it
        // is left alone.
        if (!axis->is(node_kind::bind) || !is_plain_pair(axis->left))
            continue;
        expr_node* limits = axis->left;
        // The copies are crosswise: limits (10,0) give markers (0,10). They must be made before
        // the limits can turn into placeholders below.
        expr_node* markers = new_pair(copy_expr_tree(limits->right), copy_expr_tree(limits->left));
        // With autoscale on, the old limits live on as visible markers and the limits themselves
        // become empty places. Otherwise both keep the values.
        if (flags->autoscale) {
            replace_by_placeholder(limits->left);
            replace_by_placeholder(limits->right);
            flags->show_markers = true;
        }
        // `limits` is moved one level down, not copied. `replace_node` would not do here, because
        // it frees the old operand.
        set_left_child(axis, new_pair(limits, markers));
    }
}

void unwrap_plot_axes(expr_node* plot) {
    for (expr_node* axis : {plot->left, plot->right}) {
        if (axis->is(node_kind::bind) && axis->left->is(node_kind::bind))
            drop_stored_parens(axis->left->right);
    }
}

// A bare expression is whole too: layout gives it its limits and markers.
bool is_whole_axis(expr_node* axis) {
    constexpr std::ptrdiff_t pairs_in_axis = 4;
    if (!axis->is(node_kind::bind))
        return !axis->is(node_kind::compute) && !is_definition_node(axis);
    const expr_node* places = axis->left;
    const auto is_axis_pair = [](const expr_node* node) {
        return node->is(node_kind::bind) && !is_template_operator(node->parent);
    };
    // The four pairs are the axis itself, the pair under it, the limits and the markers. Any
    // further pair in the axis is refused, unless it belongs to a template operator.
    return places->is(node_kind::bind) && is_plain_pair(places->left) && is_plain_pair(places->right) &&
           std::ranges::count_if(nodes_of(axis), is_axis_pair) == pairs_in_axis;
}

bool continues_chain(const expr_node* node) {
    return is_one_of(node, {node_kind::plus, node_kind::minus, node_kind::times, node_kind::eqnsplit,
                            node_kind::sequence, node_kind::inarray});
}

} // namespace

bool finish_read_tree(expr_node* root) {
    if (!restructure_special_operators(root))
        return false;
    // Both passes replace operands of the visited node and leave the node itself in place.
    for_each_node(root, fix_grouped_operands);
    for_each_node(root, finish_names);
    // `root->right` is read only now, because the steps above may have replaced the top
    // expression.
    return std::ranges::all_of(nodes_of(root->right), is_in_place) && !is_nested_deeper_than(root, max_nesting_depth);
}

bool finish_plot_axes(expr_node* plot) {
    if (file_version_le_30204())
        convert_plot_axes(plot, plot_format_of_region(plot));
    // A buffer without a header counts as old, whichever form its axes have.
    unwrap_plot_axes(plot);
    return is_whole_axis(plot->left) && is_whole_axis(plot->right);
}

bool is_nested_deeper_than(const expr_node* tree, int limit) {
    struct nested_node {
        const expr_node* node;
        int depth;
    };
    // An explicit stack takes the place of recursion, since the trees to be refused are the ones
    // too deep to recurse into.
    for (std::vector<nested_node> waiting{{tree, 0}}; !waiting.empty();) {
        const nested_node next = waiting.back();
        waiting.pop_back();
        if (next.depth > limit)
            return true;
        // In a+b+c+d the sums lean to the left, so all of them stay at the depth of the topmost
        // one and only their right operands lie one deeper. With a limit of 400, depth 400 passes
        // and 401 does not.
        if (const expr_node* left = left_operand(next.node))
            waiting.push_back({left, continues_chain(next.node) ? next.depth : next.depth + 1});
        if (const expr_node* right = right_operand(next.node))
            waiting.push_back({right, next.depth + 1});
    }
    return false;
}

} // namespace solvane
