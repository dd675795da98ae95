// The undo copy of the edited equation, and the copy of one that was deleted whole.
#include "equation/edit/undo.h"

#include "core/commands/command_queue.h"
#include "core/commands/undo.h"
#include "core/documents/document.h"
#include "core/regions/region.h"
#include "equation/edit/changes.h"
#include "equation/edit/editor_state.h"
#include "equation/edit/equation_region.h"
#include "equation/edit/keys.h"
#include "equation/syntax/name_editing.h"
#include "equation/syntax/tree_queries.h"
#include "equation/syntax/tree_shapes.h"

#include <array>
#include <utility>
#include <vector>

namespace solvane {

namespace {

struct deleted_equation {
    expr_node* tree = nullptr;
    box place{};
};

// One for each document, like the worksheet's note that Undo is possible.
deleted_equation& eqn_deleted_equation() {
    static std::array<deleted_equation, document_slot_count> kept;
    return kept[resolve_document(this_document)];
}

// The node of the copy that stands where `node` stands under `original`, or the nearest one above that place.
expr_node* counterpart(const expr_node* node, const expr_node* original, expr_node* copy) {
    std::vector<side> path;
    for (; node != nullptr && node != original; node = node->parent)
        path.push_back(side_of(node));
    for (; !path.empty() && operand_on(path.back(), copy) != nullptr; path.pop_back())
        copy = operand_on(path.back(), copy);
    return copy;
}

// Results are left out, but not the units and the format that the user gave them.
expr_node* copy_for_undo(const expr_node* top) {
    expr_node* copy = copy_expr_tree(top);
    if (node_is(copy, node_kind::compute) && node_is(copy->right, node_kind::vstack))
        replace_by_placeholder(copy->right);
    return copy;
}

// Taking back the first name of an equation leaves nothing, so it is done by the key that also removes the region.
void undo_first_name(expr_node* name) {
    name->text.resize(character_size_at(name->text, 0));
    move_cursor(name, caret_code::end);
    discard_undo_copy();
    queue_command_front(command_code::key_backspace);
}

} // namespace

void save_undo_copy() {
    const expr_node* top = cursor_top_expression();
    if (top == nullptr)
        return;
    discard_undo_copy();
    eqn_editor.eqn_undo_copy = copy_for_undo(top);
    if (eqn_editor.eqn_undo_copy != nullptr)
        eqn_editor.eqn_undo_cursor = counterpart(cursor_node(), top, eqn_editor.eqn_undo_copy);
}

void discard_undo_copy() {
    free_expr_tree(std::exchange(eqn_editor.eqn_undo_copy, nullptr));
    eqn_editor.eqn_undo_cursor = nullptr;
}

void restore_undo_copy() {
    expr_node* top = cursor_top_expression();
    if (eqn_editor.eqn_undo_copy == nullptr || top == nullptr)
        return;
    if (eqn_editor.eqn_undo_copy->is(node_kind::null) && top->is(node_kind::name)) {
        undo_first_name(top);
        return;
    }
    eqn_region* equation = eqn_editor.edited_equation;
    expr_node* earlier = std::exchange(eqn_editor.eqn_undo_copy, nullptr);
    expr_node* earlier_cursor = eqn_editor.eqn_undo_cursor;
    save_undo_copy();
    mark_equation_changed_again(equation, top);
    replace_node(top, earlier);
    move_cursor(earlier_cursor, caret_code::end);
    // Taking back what began a new equation leaves it empty but still edited, so that a second Undo brings it back;
    // it goes when its editing ends.
    redisplay_equation(equation);
}

void keep_deleted_equation() {
    if (cursor_node() == nullptr || !is_top_expression(cursor_node()))
        return;
    drop_deleted_equation();
    eqn_deleted_equation() = {copy_for_undo(cursor_node()), eqn_editor.edited_equation->region->bounds};
    set_undo_available(true);
}

void drop_deleted_equation() {
    free_expr_tree(std::exchange(eqn_deleted_equation().tree, nullptr));
}

void undo_deleted_equation() {
    set_undo_available(false);
    if (expr_node* tree = std::exchange(eqn_deleted_equation().tree, nullptr))
        new_equation_region_from_tree(tree, &eqn_deleted_equation().place);
}

} // namespace solvane
