// The protection of an author's equations against deleting and cutting.
#include "equation/edit/book_locks.h"

#include "core/regions/region_ids.h"
#include "core/tree/eqn_region.h"
#include "equation/edit/clipboard.h"
#include "equation/edit/editor_state.h"
#include "equation/edit/keys.h"
#include "equation/syntax/tree_queries.h"
#include "equation/syntax/tree_shapes.h"
#include "resources/message.h"

namespace solvane {

namespace {

bool is_units_placeholder(const expr_node* node) {
    return node->is(node_kind::null) && node->parent->is(node_kind::ovalue) && hangs_on(side::right, node);
}

// The cursor is on the leaf next to the top operator, and the key points at that operator.
bool would_delete_top_operator(command_code key) {
    // Backspace needs the caret at index 0 of a name, any other key needs it behind the last
    // character: in a name of three letters that is index 3.
    const side towards = key == command_code::key_backspace ? side::left : side::right;
    const expr_node* node = cursor_node();
    const int edge = towards == side::left ? 0 : static_cast<int>(node->text.size());
    if (!is_leaf_kind(node->kind) || (node->is(node_kind::name) && eqn_editor.eqn_caret_index != edge))
        return false;
    // An empty side takes its operator with it, whichever key it is.
    if (node->is(node_kind::null) && is_top_expression(node->parent))
        return true;
    // In f := a + b, Backspace before a climbs from a to the sum, because a is its left operand,
    // and finds the definition's operator. From b it stops at once, since a lies between.
    for (; !is_top_expression(node->parent); node = node->parent) {
        if (is_binary_kind(node->parent->kind) && !hangs_on(towards, node))
            return false;
    }
    return hangs_on(opposite(towards), node) || is_unary_node(node->parent);
}

} // namespace

bool is_protected_top(const expr_node* node) {
    return is_one_of(node, {node_kind::define, node_kind::globeq, node_kind::compute, node_kind::plot,
                            node_kind::surface, node_kind::sketch, node_kind::gthan, node_kind::lthan,
                            node_kind::equals, node_kind::gteq, node_kind::lteq});
}

std::optional<message> deletion_refusal(command_code key) {
    const region_record* region = eqn_editor.edited_equation->region;
    if (!region_is_authors(region) || (region_is_user_annotation(region) && !is_protected_top(cursor_top_expression())))
        return std::nullopt;
    // The lock is asked first: it catches a cursor on the whole expression, so the climb in
    // would_delete_top_operator starts below the top.
    if (cut_blocked_by_lock())
        return message::no_edits_allowed;
    if (would_delete_top_operator(key) || is_units_placeholder(cursor_node()))
        return message::cannot_delete_operator;
    return std::nullopt;
}

bool cut_blocked_by_lock() {
    // Under a protected top its parts are free and only the whole is locked: in x := 5 the 5 may
    // be cut, the definition may not. Under another top every part is locked.
    return cursor_node() != nullptr && region_is_authors(eqn_editor.edited_equation->region) &&
           (!is_protected_top(cursor_top_expression()) || is_top_expression(cursor_node()));
}

} // namespace solvane
