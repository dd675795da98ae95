// Swapping the editor's state with the current document.
#include "equation/edit/editor_state.h"

#include "core/tree/expr_node.h"
#include "core/tree/node_payload.h"
#include "equation/edit/hints.h"
#include "graphics/draw/draw_state.h"
#include "graphics/draw/draw_text.h"

namespace solvane {

// Only the record given is emptied, so the live eqn_editor keeps its contents; the hints take no
// record and are reset for the editor as a whole.
void init_eqn_editor_state(eqn_editor_state& record) {
    reset_editor_hints();
    record = {};
}

void save_eqn_editor_state(eqn_editor_state& record) {
    record = eqn_editor;
    record.text_row = draw_state.text_y;
    record.text_column = draw_state.text_x;
}

// The command region is not part of the record, so it is pointed at the restored equation;
// otherwise it would still name one from the document just left.
void restore_eqn_editor_state(const eqn_editor_state& record) {
    eqn_editor = record;
    eqn_context.eqn_command_region = record.edited_equation;
    set_text_position(record.text_row, record.text_column);
}

expr_node* cursor_top_expression() {
    return unwrap_root_node(expr_root(eqn_editor.cursorBoxNode));
}

const node_payload cursor_node_payload{
    .free =
        [](expr_node& node) {
            // Without this the cursor would go on pointing at freed memory.
            if (eqn_editor.cursorBoxNode == &node)
                eqn_editor.cursorBoxNode = nullptr;
        },
    .copy = nullptr,
};

} // namespace solvane
