// What the equation editor remembers between commands.
#pragma once

namespace solvane {

struct eqn_region;
struct expr_node;

// One for each document. A document's slot swaps it whole; `eqn_editor` is that of the current document.
struct eqn_editor_state {
    expr_node* cursorBoxNode = nullptr; // the node under the cursor, which is also the selection
    eqn_region* edited_equation = nullptr;
    int eqn_caret_index = 0;            // in the text of the cursor's name; negative when there is no caret
    int eqn_caret_offset = 0;           // pixels left of the caret
    bool eqn_insert_before = false;     // the next key goes before the cursor node
    expr_node* eqn_undo_copy = nullptr; // the top expression before the last change; owned
    expr_node* eqn_undo_cursor = nullptr;
    bool eqn_undo_snapshots = true; // a change takes an undo copy first
    int text_row = 0;               // the drawing layer's text position, while the state is saved
    int text_column = 0;
};

inline eqn_editor_state eqn_editor;

void init_eqn_editor_state(eqn_editor_state& record);
void save_eqn_editor_state(eqn_editor_state& record);
void restore_eqn_editor_state(const eqn_editor_state& record);

// The top expression of the equation that holds the cursor.
[[nodiscard]] expr_node* cursor_top_expression();

// The command under way; not kept for each document.
struct eqn_command_context {
    eqn_region* eqn_command_region = nullptr;
    bool eqn_region_just_created = false;
    bool recalc_suppressed = false; // regions are being moved or deleted: drawing does not recalculate them
};

inline eqn_command_context eqn_context;

} // namespace solvane
