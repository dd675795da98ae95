// Finds the items of comma lists and of matrix literals.
#include "eval/binding/lists.h"

namespace solvane {
namespace {

// Lists nest to the left: a, b, c is ((a, b), c). No steps give c, one gives b, and two or more
// give a. A negative count gives c too.
expr_node* item_from_end(expr_node* list, int steps) {
    for (; steps > 0 && node_is(list, node_kind::sequence); --steps) {
        list = list->left;
    }
    return node_is(list, node_kind::sequence) ? list->right : list;
}

} // namespace

std::vector<expr_node*> list_items(expr_node* list) {
    // Even a node that is no list yields one item, so callers may use front() and back() without a
    // test.
    std::vector<expr_node*> items;
    for_each_item(list, [&](expr_node* item) { items.push_back(item); });
    return items;
}

expr_node* plot_trace_item(expr_node* list, int n) {
    // An n past the end makes the steps negative: with three items, n = 5 gives -3, and so the
    // last item.
    return item_from_end(list, count_list_chain(list) - 1 - n);
}

expr_node* argument_node_at(expr_node* application, int index, int count) {
    if (!node_is(application, node_kind::pair) || argument_list(application) == nullptr) {
        return application;
    }
    return item_from_end(argument_list(application), count - 1 - index);
}

expr_node* strip_groups(expr_node* node) {
    while (node_is(node, node_kind::parens) || node_is(node, node_kind::bracket)) {
        node = node->right;
    }
    return node;
}

std::vector<expr_node*> matrix_elements(expr_node* first_link) {
    std::vector<expr_node*> elements;
    for (expr_node* link = first_link; node_is(link, node_kind::inarray); link = link->left) {
        elements.push_back(link->right);
    }
    return elements;
}

} // namespace solvane
