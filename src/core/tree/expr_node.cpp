// Creating, linking, copying and freeing nodes. Nothing here recurses, so a tree may be of any depth.
#include "core/tree/expr_node.h"

#include "core/base/memory.h"
#include "core/tree/node_payload.h"
#include "core/tree/owned_tree.h"

#include <array>
#include <new>
#include <vector>

namespace solvane {

namespace {

// Constant initialization makes the pool ready before any dynamic initializer runs, so nodes may
// be made that early.
constinit record_pool<expr_node> node_pool;

// Keeps the operands still to be freed on a stack of its own. A node's operands are collected
// before the node is given back, since its links must not be read afterwards. The right operand is
// pushed last and so goes first. A null tree frees nothing.
void free_nodes(expr_node* tree, bool spare_foreign_operands) {
    std::vector<expr_node*> waiting;
    for (expr_node* node = tree; node != nullptr;) {
        for (expr_node* operand : {left_operand(node), right_operand(node)}) {
            if (operand != nullptr && (!spare_foreign_operands || operand->parent == node))
                waiting.push_back(operand);
        }
        free_expr_node(node);
        if (waiting.empty())
            return;
        node = waiting.back();
        waiting.pop_back();
    }
}

// In the order in which they are freed.
constexpr std::array freed_payloads{&cursor_node_payload,     &output_table_payload, &node_value_payload,
                                    &node_dimensions_payload, &solve_block_payload,  &plot_format_payload,
                                    &object_payload};
// The cursor, output table, value, dimensions and solve block payloads are not carried over to a
// copy.
constexpr std::array copied_payloads{&plot_format_payload, &object_payload, &picture_payload};

expr_node* copy_one_node(const expr_node* source) {
    if (source->is(node_kind::odisp))
        return new_null_node();
    expr_node* copy = new_expr_node(source->kind);
    // The side flags are not among those copied; adopt sets them once the copy is linked to its
    // parent.
    copy->flags.copy_keep = source->flags.copy_keep;
    copy->small_value = source->small_value;
    copy->wide_value = source->wide_value;
    copy->text = source->text;
    copy->font_tag = source->font_tag;
    copy->reduced_size = source->reduced_size;
    copy->layout_box = source->layout_box;
    for (const node_payload* payload : copied_payloads)
        payload->copy(*copy, *source);
    return copy;
}

// Keeps parent and side flags in step with the link just made: exactly one of is_left and is_right
// is set, and link_in_place_of relies on it. A former parent is not touched and keeps its pointer
// to the child.
void adopt(expr_node* parent, expr_node* child, bool on_left) {
    if (child == nullptr)
        return;
    child->parent = parent;
    child->flags.is_left = on_left;
    child->flags.is_right = !on_left;
    child->flags.solve_call = false;
}

} // namespace

expr_node* new_expr_node(node_kind kind) {
    expr_node* node = node_pool.take();
    // An exhausted pool throws, so callers need not test for null.
    if (node == nullptr)
        throw std::bad_alloc();
    node->kind = kind;
    return node;
}

expr_node* new_name_node(std::string_view text) {
    expr_node* node = new_expr_node(node_kind::name);
    node->text = text;
    return node;
}

expr_node* new_null_node() {
    return new_expr_node(node_kind::null);
}

expr_node* new_operator_node(node_kind kind, expr_node* left, expr_node* right) {
    expr_node* node = new_expr_node(kind);
    // Either operand may be null. The node is made first, so if that throws, the operands are
    // still linked as they were.
    set_left_child(node, left);
    set_right_child(node, right);
    return node;
}

void set_node_to_name_char(expr_node* node, char character) {
    // Only kind and text change; the node keeps its place in the tree and its operands.
    node->kind = node_kind::name;
    node->text.assign(1, character);
}

// Frees this node alone. Its operands are not followed, and its payloads must go before the pool
// takes it back.
void free_expr_node(expr_node* node) {
    for (const node_payload* payload : freed_payloads)
        payload->free(*node);
    node_pool.give_back(node);
}

void free_expr_tree(expr_node* node) {
    // An operand whose parent is another node is left alone, with everything below it.
    free_nodes(node, true);
}

void free_expr_subtree(expr_node* node) {
    // Follows each operand whatever its parent says, so no node may be reachable twice, or it
    // would be freed twice.
    free_nodes(node, false);
}

expr_node* copy_expr_tree(const expr_node* node) {
    struct copied_node {
        const expr_node* source;
        expr_node* copy;
    };
    if (node == nullptr)
        return nullptr;
    // Owns the unfinished copy: each new node is linked below it before the next is made, so an
    // exception frees what was copied so far.
    owned_tree top(copy_one_node(node));
    for (std::vector<copied_node> waiting{{node, top.get()}}; !waiting.empty();) {
        const copied_node next = waiting.back();
        waiting.pop_back();
        for (const bool on_left : {true, false}) {
            const expr_node* operand = on_left ? left_operand(next.source) : right_operand(next.source);
            if (operand == nullptr)
                continue;
            expr_node* copy = copy_one_node(operand);
            (on_left ? set_left_child : set_right_child)(next.copy, copy);
            waiting.push_back({operand, copy});
        }
    }
    return top.release();
}

// The operand that was there before is neither freed nor detached; that is left to the caller.
void set_left_child(expr_node* parent, expr_node* child) {
    parent->left = child;
    adopt(parent, child, true);
}

void set_right_child(expr_node* parent, expr_node* child) {
    parent->right = child;
    adopt(parent, child, false);
}

// Unlinks without freeing, so the node and its operands pass to the caller. The side flags keep
// their old values.
void detach_expr_node(expr_node* node) {
    if (expr_node* parent = node->parent) {
        if (parent->left == node)
            parent->left = nullptr;
        if (parent->right == node)
            parent->right = nullptr;
    }
    node->parent = nullptr;
}

// The old operand keeps its own parent pointer and side flags, though the parent no longer points
// to it.
void link_in_place_of(const expr_node* old_operand, expr_node* node) {
    if (old_operand->parent == nullptr)
        node->parent = nullptr;
    else if (old_operand->flags.is_left)
        set_left_child(old_operand->parent, node);
    else
        set_right_child(old_operand->parent, node);
}

void replace_operand_by_precedence(const expr_node* old_operand, expr_node* node) {
    if (old_operand->parent == nullptr)
        return;
    const int margin = precedence(node->kind) - precedence(old_operand->parent->kind);
    // A node needs no parentheses if it binds tighter than the parent, or equally tight on the
    // left. With a parent of precedence 5, a node of 6 goes in bare, one of 4 is wrapped, and one
    // of 5 is bare on the left but wrapped on the right.
    const bool binds = node->is(node_kind::parens) || margin > 0 || (margin == 0 && old_operand->flags.is_left);
    link_in_place_of(old_operand, binds ? node : new_operator_node(node_kind::closed_parens, nullptr, node));
}

} // namespace solvane
