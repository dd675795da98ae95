// Creating, linking, copying and freeing nodes. Nothing here recurses, so a tree may be of any depth.
#include "core/tree/expr_node.h"

#include "core/base/memory.h"
#include "core/tree/owned_tree.h"
#include "equation/edit/editor_state.h"
#include "equation/results/output_table.h"
#include "eval/units/dimensions.h"
#include "eval/values/value_entry.h"
#include "eval/values/value_storage.h"
#include "exchange/objects.h"
#include "graphics/pictures/bitmap_picture.h"
#include "graphics/pictures/metafile_picture.h"
#include "numeric/builtins/solve_runner.h"
#include "plots/plot_format.h"

#include <new>
#include <vector>

namespace solvane {

namespace {

constinit record_pool<expr_node> node_pool;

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

// A picture is kept in its node's value, but unlike other values it cannot be calculated again.
void copy_node_picture(expr_node* copy, const expr_node* source) {
    if (source->value == nullptr || !is_leaf_kind(source->kind))
        return;
    const value_entry& original = source->value->entry;
    if (original.type == value_type::bitmap && original.bitmap != nullptr) {
        value_entry& entry = fresh_node_value(copy)->entry;
        entry.type = value_type::bitmap;
        entry.bitmap = copy_picture(*original.bitmap);
    } else if (original.type == value_type::metafile && original.metafile != nullptr) {
        value_entry& entry = fresh_node_value(copy)->entry;
        entry.type = value_type::metafile;
        entry.metafile = new metafile_picture(*original.metafile);
    }
}

expr_node* copy_one_node(const expr_node* source) {
    if (source->is(node_kind::odisp))
        return new_null_node();
    expr_node* copy = new_expr_node(source->kind);
    copy->flags.copy_keep = source->flags.copy_keep;
    copy->small_value = source->small_value;
    copy->wide_value = source->wide_value;
    copy->text = source->text;
    copy->font_tag = source->font_tag;
    copy->reduced_size = source->reduced_size;
    copy->layout_box = source->layout_box;
    if (source->format != nullptr) {
        copy->format = new_plot_format();
        copy_plot_format(*copy->format, *source->format);
    }
    if (source->object != nullptr)
        clone_object(*copy, *source);
    if (is_graphic_kind(source->kind))
        copy_node_picture(copy, source);
    return copy;
}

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
    set_left_child(node, left);
    set_right_child(node, right);
    return node;
}

void set_node_to_name_char(expr_node* node, char character) {
    node->kind = node_kind::name;
    node->text.assign(1, character);
}

void free_expr_node(expr_node* node) {
    if (eqn_editor.cursorBoxNode == node)
        eqn_editor.cursorBoxNode = nullptr;
    if (node->table != nullptr)
        SpdshtSell(node);
    if (node->value != nullptr)
        drop_node_value(node);
    if (node->dimensions != nullptr)
        free_node_dimensions(node);
    if (node->solve_block != nullptr)
        solve_block_free(node->solve_block);
    if (node->format != nullptr)
        free_plot_format(node->format);
    if (node->object != nullptr)
        free_object(*node);
    node_pool.give_back(node);
}

void free_expr_tree(expr_node* node) {
    free_nodes(node, true);
}

void free_expr_subtree(expr_node* node) {
    free_nodes(node, false);
}

expr_node* copy_expr_tree(const expr_node* node) {
    struct copied_node {
        const expr_node* source;
        expr_node* copy;
    };
    if (node == nullptr)
        return nullptr;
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

void set_left_child(expr_node* parent, expr_node* child) {
    parent->left = child;
    adopt(parent, child, true);
}

void set_right_child(expr_node* parent, expr_node* child) {
    parent->right = child;
    adopt(parent, child, false);
}

void detach_expr_node(expr_node* node) {
    if (expr_node* parent = node->parent) {
        if (parent->left == node)
            parent->left = nullptr;
        if (parent->right == node)
            parent->right = nullptr;
    }
    node->parent = nullptr;
}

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
    const bool binds = node->is(node_kind::parens) || margin > 0 || (margin == 0 && old_operand->flags.is_left);
    link_in_place_of(old_operand, binds ? node : new_operator_node(node_kind::closed_parens, nullptr, node));
}

} // namespace solvane
