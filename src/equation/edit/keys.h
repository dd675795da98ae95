// The handlers of the editor's keys, and the few words that they all use. Each handler needs a cursor, and ends with
// one of the finishing routines.
#pragma once

#include "core/commands/command_code.h"
#include "core/tree/expr_node.h"
#include "equation/edit/changes.h"
#include "equation/edit/cursor.h"
#include "equation/edit/editor_state.h"

#include <string_view>

namespace solvane {

[[nodiscard]] inline expr_node* cursor_node() {
    return eqn_editor.cursorBoxNode;
}

inline void move_cursor(expr_node* node, caret_code caret) {
    set_eqn_cursor(nullptr, node, caret);
}

inline void select_node(expr_node* node) {
    move_cursor(node, caret_code::whole);
}

[[nodiscard]] inline bool cursor_has_caret() {
    return node_is(cursor_node(), node_kind::name) && eqn_editor.eqn_caret_index >= 0;
}

// What is typed now goes before the cursor node.
[[nodiscard]] inline bool inserting_before() {
    return eqn_editor.eqn_insert_before || caret_at_name_start();
}

enum class undo_step { separate, continued };

// Announces a change at the cursor, and empties an axis limit there that the plot filled in. False, with the command
// finished, when the change is not allowed.
[[nodiscard]] bool begin_change(undo_step step = undo_step::separate);
// Once the cursor works inside a fraction, a power or the like, that operator keeps its operands together.
void group_operator_above_cursor();
// Lays the equation out and paints it where it stands. Its cached picture is used unless it needs layout.
void redisplay_equation(eqn_region* equation);
// Calculates the edited equation by repainting, and flags it again, since its edit goes on.
void calculate_during_edit();

// Takes the menu of a plot out of the menu bar, if one is there.
void leave_plot_edit_menu();

// typing.cpp
void eqn_insert_key(command_code key);
// The change of the tree alone.
void eqn_insert_operator(command_code key);

// shaping_keys.cpp
void eqn_definition_key(command_code key);
void eqn_evaluation_key();
void eqn_plot_key(command_code key);
void eqn_graphic_key(command_code key);
void eqn_select_enclosing();
void eqn_comma_key();
void eqn_parenthesize();
void eqn_matrix_command(std::string_view argument);
void eqn_apply_font_tag(std::string_view argument);
void eqn_toggle_greek();
void eqn_insert_infinity();
void eqn_insert_pi();

// deleting.cpp
void eqn_delete_key(command_code key);

} // namespace solvane
