// Rewrites the processor's calls into matrices, integrals, sums and the like, and tidies products and quotients.

#include "eval/symbolic/processor_forms.h"

#include "core/base/number_text.h"
#include "core/base/text.h"
#include "core/tree/matrix_template.h"
#include "equation/syntax/tree_queries.h"
#include "eval/binding/lists.h"
#include "eval/symbolic/expression_text.h"
#include "resources/message.h"

#include <algorithm>
#include <utility>

namespace solvane {
namespace {

using tree_list = std::vector<owned_tree>;

bool is_leaf(const expr_node* node, std::string_view text) {
    return node_is(node, node_kind::name) && node->text == text;
}

bool is_number(const expr_node* node) {
    return node_is(node, node_kind::name) && is_decimal_number(node->text);
}

// A matrix is also held in a parens node. It is excluded here so that ungrouped() and
// inside_group() do not strip it.
bool is_group(const expr_node* node) {
    return node_is(node, node_kind::parens) && !is_matrix_node(node);
}

const expr_node* inside_group(const expr_node* node) {
    return is_group(node) ? node->right : node;
}

// Takes off one pair at most, so ((a)) becomes (a).
owned_tree ungrouped(owned_tree tree) {
    return is_group(tree.get()) ? take_subtree(tree->right) : std::move(tree);
}

owned_tree number_leaf(std::string text) {
    return new_tagged_leaf({std::move(text), font_tag::constants});
}

owned_tree bound(owned_tree first, owned_tree second) {
    return join_trees(node_kind::bind, std::move(first), std::move(second));
}

// The placeholder lets the reader finish the node it is building, while the status turns the final
// result into null.
owned_tree malformed() {
    abandon_symbolic_operation(symbolic_outcome::unreadable);
    return owned_tree(new_null_node());
}

// The elements come row by row.
owned_tree new_matrix(tree_list elements, std::size_t rows) {
    // `rows` must not be zero, and the elements must fill the rows evenly. The callers see to the
    // second by comparing row lengths or by using one column.
    const std::size_t columns = elements.size() / rows;
    owned_tree matrix(new_null_node());
    make_matrix_template(matrix.get(), static_cast<int>(rows), static_cast<int>(columns));
    expr_node* link = matrix->right;
    // The template's places run down the columns, so the index converts from row order. With 2
    // rows and 3 columns the places take elements 0, 3, 1, 4, 2, 5, so that a b c over d e f is
    // filled in as a, d, b, e, c, f.
    for (std::size_t place = 0; place < elements.size(); ++place, link = link->left)
        replace_node(link->right, elements[place % rows * columns + place / rows].release());
    return matrix;
}

owned_tree rewrite_kernel_matrices(tree_list& arguments, node_kind /*kind*/) {
    // Brackets arrive as ordinary groups. For [[1,2],[3,4]] this takes off the outer pair and the
    // loop takes off the pair round each row. A row that is no list counts as one element, so
    // [1,2] becomes a column of two.
    tree_list rows = take_list_items(ungrouped(std::move(arguments[0])));
    tree_list elements;
    std::size_t columns = 0;
    for (owned_tree& row : rows) {
        tree_list items = take_list_items(ungrouped(std::move(row)));
        // Zero columns marks the first row, which sets the width for the rest. A ragged matrix is
        // refused, since new_matrix() finds the width by division.
        if (columns != 0 && items.size() != columns)
            return malformed();
        columns = items.size();
        std::ranges::move(items, std::back_inserter(elements));
    }
    return new_matrix(std::move(elements), rows.size());
}

owned_tree vector_form(tree_list& arguments, node_kind /*kind*/) {
    return rows_to_column_matrix(take_list_items(ungrouped(std::move(arguments[0]))));
}

// (f, x)
owned_tree variable_form(tree_list& arguments, node_kind kind) {
    // The processor names the function first, but the node holds the variable on the left and the
    // function on the right.
    return join_trees(kind, std::move(arguments[1]), std::move(arguments[0]));
}

// (f, x = a..b). An equality binds more tightly than a range.
owned_tree bounded_form(tree_list& arguments, node_kind kind) {
    expr_node* range = arguments[1].get();
    // Because of the binding, x = a..b arrives as a range whose left side is the equality x = a
    // and whose right side is b. Without such a range an integral is refused, while a sum or
    // product falls back to the kind without bounds.
    if (!range->is(node_kind::range) || !range->left->is(node_kind::equals)) {
        if (kind == node_kind::integral)
            return malformed();
        return variable_form(arguments, kind == node_kind::vbindsum ? node_kind::sum : node_kind::prod);
    }
    owned_tree variable = take_subtree(range->left->left);
    // For sum(f, i = 1..n) the left side binds 1 and n, and the right side binds i and f.
    return join_trees(grouped(kind), bound(take_subtree(range->left->right), take_subtree(range->right)),
                      bound(std::move(variable), std::move(arguments[0])));
}

// (f, x = a)
owned_tree limit_form(tree_list& arguments, node_kind kind) {
    expr_node* approach = arguments[1].get();
    if (!approach->is(node_kind::equals))
        return malformed();
    // The point approached stands alone on the left, and the variable is bound to the function on
    // the right.
    return join_trees(grouped(kind), take_subtree(approach->right),
                      bound(take_subtree(approach->left), std::move(arguments[0])));
}

// (f, x, n)
owned_tree nth_derivative_form(tree_list& arguments, node_kind kind) {
    // nDiff(f, x, 2) puts the order 2 on the left and binds x to f on the right.
    return join_trees(grouped(kind), std::move(arguments[2]), bound(std::move(arguments[1]), std::move(arguments[0])));
}

// (v, i, origin)
owned_tree element_form(tree_list& arguments, node_kind kind) {
    // The third argument is not used and is freed with the list.
    return join_trees(kind, std::move(arguments[0]), std::move(arguments[1]));
}

owned_tree unary_form(tree_list& arguments, node_kind kind) {
    return join_trees(grouped(kind), nullptr, std::move(arguments[0]));
}

owned_tree negated_if(bool negative, owned_tree tree) {
    return negative ? join_trees(node_kind::uminus, nullptr, std::move(tree)) : std::move(tree);
}

// (m, e), for the whole number m times 10^e.
owned_tree float_form(tree_list& arguments, node_kind /*kind*/) {
    // Looks through a leading minus, since a negative number is a uminus node over a leaf of
    // digits.
    const auto magnitude = [](const owned_tree& tree) {
        return tree->is(node_kind::uminus) ? tree->right : tree.get();
    };
    const std::string& digits = magnitude(arguments[0])->text;
    const std::optional<int> scale = parse_integer(magnitude(arguments[1])->text);
    if (digits.empty() || !is_all_digits(digits) || !scale)
        return malformed();
    // Float(12300, -2) has five digits, so the exponent is -2 + 5 - 1 = 2, and with the mantissa
    // 1.23 the result is 1.23*10^2.
    const long long exponent = (arguments[1]->is(node_kind::uminus) ? -*scale : *scale) + std::ssize(digits) - 1;

    std::string mantissa = digits.substr(0, 1) + '.' + digits.substr(1);
    // The point is there before the zeros are cut, so the cut cannot reach the leading digit: 0
    // becomes "0." and then "0".
    mantissa.erase(mantissa.find_last_not_of('0') + 1);
    if (mantissa.ends_with('.'))
        mantissa.pop_back();
    owned_tree number = negated_if(arguments[0]->is(node_kind::uminus), number_leaf(mantissa));
    if (exponent == 0)
        return number;
    // A negative exponent becomes a uminus node over its magnitude, the same shape that the reader
    // gives a typed one.
    owned_tree power = negated_if(exponent < 0, number_leaf(std::to_string(std::abs(exponent))));
    return join_trees(node_kind::times, std::move(number),
                      join_trees(node_kind::power, number_leaf("10"), std::move(power)));
}

// `kind` lets several names share one function, which receives it as its second parameter.
// Functions that have no use for it leave it at null.
struct call_form {
    std::string_view name;
    int argument_count;
    owned_tree (*rewrite)(tree_list& arguments, node_kind kind);
    node_kind kind = node_kind::null;
};

// The first row with the name decides, so a second row for another number of arguments would not
// be reached. Names are compared after translation and with regard to case.
constexpr call_form call_forms[] = {
    {"MATRIX", 1, rewrite_kernel_matrices},
    {"ARRAY", 1, rewrite_kernel_matrices},
    {"VECTOR", 1, vector_form},
    {"int", 2, bounded_form, node_kind::integral},
    {"sum", 2, bounded_form, node_kind::vbindsum},
    {"product", 2, bounded_form, node_kind::vbindprod},
    {"indef_int", 2, variable_form, node_kind::indefintg},
    {"limit", 2, limit_form, node_kind::limit},
    {"limitplus", 2, limit_form, node_kind::limitplus},
    {"limitminus", 2, limit_form, node_kind::limitmin},
    {"diff", 2, variable_form, node_kind::derivative},
    {"Diff", 2, variable_form, node_kind::derivative},
    {"nDiff", 3, nth_derivative_form, node_kind::nthderiv},
    {"rvec", 3, element_form, node_kind::subscript},
    {"abs", 1, unary_form, node_kind::absval},
    {"Float", 2, float_form},
};

owned_tree rewrite_call(owned_tree call, bool& has_met_root_form) {
    // Only a plain name applied to a group is a candidate, and matrices do not count as groups.
    // Anything else goes back as it came.
    if (!call->left->is(node_kind::name) || !is_group(call->right))
        return call;
    const std::string& name = call->left->text;
    expr_node* group = call->right;
    const int count = count_list_items(group->right);
    if (name == "RootOf") {
        if (!std::exchange(has_met_root_form, true))
            offer_reply_as_text(message::result_special);
        return new_tagged_leaf({"Root"});
    }
    // Several arguments become one column matrix inside the same group, so max(a,b) is left with a
    // single argument. A call with one argument stays as it is.
    if ((name == "min" || name == "max") && count > 1) {
        set_right_child(group, rows_to_column_matrix(take_list_items(take_subtree(group->right))).release());
        return call;
    }
    const call_form* form = std::ranges::find(call_forms, name, &call_form::name);
    // A known name with another number of arguments stays an ordinary call. This has to be settled
    // before the arguments are taken out, because the call could not be returned whole afterwards.
    if (form == std::end(call_forms) || form->argument_count != count)
        return call;
    tree_list arguments = take_list_items(take_subtree(group->right));
    return form->rewrite(arguments, form->kind);
}

// Drops a factor of 1 on either side and draws a number and the imaginary unit into one leaf: 3
// times 1i becomes 3i. The unit has the form 1i or 1j because translate_name_in() writes it so.
owned_tree rewrite_imaginary_products(owned_tree product) {
    if (is_leaf(product->left, "1"))
        return take_subtree(product->right);
    if (is_leaf(product->right, "1"))
        return take_subtree(product->left);
    if (is_number(product->left) && (is_leaf(product->right, "1i") || is_leaf(product->right, "1j")))
        return number_leaf(product->left->text + product->right->text.back());
    return product;
}

owned_tree rewrite_square_root(owned_tree power) {
    // The exponent may be grouped or not, but must be exactly 1 over 2. The base loses its
    // parentheses under the root sign, so (a+b)^(1/2) becomes the root of a+b.
    const expr_node* exponent = inside_group(power->right);
    if (!exponent->is(node_kind::divide) || !is_leaf(exponent->left, "1") || !is_leaf(exponent->right, "2"))
        return power;
    return join_trees(grouped(node_kind::sqrt), nullptr, ungrouped(take_subtree(power->left)));
}

// Turns (a/b)/c into a/(b*c). As the reader calls this for each quotient it completes, a/b/c/d
// ends up as a/((b*c)*d) with a single fraction bar.
owned_tree rewrite_double_quotient(owned_tree quotient) {
    if (!inside_group(quotient->left)->is(node_kind::divide))
        return quotient;
    const owned_tree inner = ungrouped(take_subtree(quotient->left));
    return join_trees(node_kind::divide, take_subtree(inner->left),
                      join_trees(node_kind::times, take_subtree(inner->right), take_subtree(quotient->right)));
}

} // namespace

owned_tree new_tagged_leaf(const tagged_name& name) {
    owned_tree leaf(new_name_node(name.text));
    leaf->font_tag = font_tag_number(name.tag);
    return leaf;
}

tree_list take_list_items(owned_tree list) {
    tree_list items;
    if (!list->is(node_kind::sequence)) {
        items.push_back(std::move(list));
        return items;
    }
    // The items are detached from the list, so they live on when its emptied nodes are freed on
    // return.
    for (expr_node* item : list_items(list.get()))
        items.push_back(take_subtree(item));
    return items;
}

owned_tree rows_to_column_matrix(tree_list elements) {
    // The count is read beforehand, because arguments may be evaluated in any order and the move
    // could empty the list first.
    const std::size_t rows = elements.size();
    return new_matrix(std::move(elements), rows);
}

// Takes over the node and gives back either the same one or its replacement, so the caller must go
// on with the returned tree. At most one rule is applied to a node, chosen by its kind.
owned_tree rewrite_kernel_forms(owned_tree node, bool& has_met_root_form) {
    switch (node->kind) {
    case node_kind::pair: return rewrite_call(std::move(node), has_met_root_form);
    case node_kind::times: return rewrite_imaginary_products(std::move(node));
    case node_kind::power: return rewrite_square_root(std::move(node));
    case node_kind::divide: return rewrite_double_quotient(std::move(node));
    default: return node;
    }
}

} // namespace solvane
