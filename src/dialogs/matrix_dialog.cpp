// Matrices.

#include "dialogs/matrix_dialog.h"

#include "core/base/status_bar.h"
#include "core/commands/command_queue.h"
#include "core/files/record_strings.h"
#include "core/tree/matrix_template.h"
#include "dialogs/conventions.h"
#include "dialogs/modeless.h"
#include "equation/edit/cursor_queries.h"
#include "equation/edit/editor_state.h"
#include "resources/message.h"
#include "shell/services.h"

#include <cstdint>
#include <limits>

namespace solvane {
namespace {

using platform::dialog;
using id = matrix_control;

// A matrix of 1 by 1 is refused, while 1 by 2 is accepted; a zero in either field gives a product
// of 0 and is refused too.
constexpr int fewest_elements = 2;

struct matrix_dialog_state {
    modeless_dialog window;
    // Changed by a successful create alone, not by inserting or deleting. It fills the fields at
    // opening and is the fallback value when a field is refused.
    matrix_record last_created{3, 3};
};

matrix_dialog_state state;

// The matrix is not touched here: the request goes into the command queue as text, and the main
// window is then activated.
void post_matrix_command(std::string_view text) {
    post_command(command_code::matrix, text);
    activate_frame();
}

void create_matrix(matrix_record size) {
    // Widened before multiplying, because the fields accept values up to the largest int: 50000 by
    // 50000 is 2500000000, more than a 32-bit int can hold.
    const std::int64_t elements = std::int64_t{size.rows} * size.columns;
    if (elements < fewest_elements)
        return status_show_message(message::matrix_too_small);
    if (elements > max_matrix_elements)
        return status_show_message(message::too_many_elements);
    // Remembered after both limits have passed, so a refused size is not offered at the next
    // opening.
    state.last_created = size;
    post_matrix_command(format_create_record(size.rows, size.columns));
}

void insert_into_matrix(matrix_record added) {
    if (matrix_size_within_limit(eqn_editor.cursorBoxNode, added.rows, added.columns))
        post_matrix_command(format_resize_record(added.rows, added.columns));
    else
        status_show_message(message::cannot_add_that_many);
}

// Deletion uses the same resize record as insertion, with negative counts: removing 2 rows and 1
// column is sent as -2 and -1. The fields admit 0 up to the largest int, so the negation cannot
// overflow.
void delete_from_matrix(matrix_record removed) {
    if (matrix_resize_allowed(eqn_editor.cursorBoxNode, -removed.rows, -removed.columns))
        post_matrix_command(format_resize_record(-removed.rows, -removed.columns));
    else
        status_show_message(message::cannot_delete_that_many);
}

// The common path of the three buttons: both fields are read and checked before the action runs.
// The status bar is cleared first, so that a message set by the action or by a refused field stays
// visible.
void act(dialog& form, void (*action)(matrix_record)) {
    constexpr int most = std::numeric_limits<int>::max();
    status_clear_message();
    field_reader fields(form);
    const int rows = fields.integer(id::rows, 0, most, state.last_created.rows);
    const int columns = fields.integer(id::columns, 0, most, state.last_created.columns);
    if (fields.all_accepted())
        action({rows, columns});
    else
        status_show_message(message::must_be_nonnegative_integer);
}

bool can_create() {
    return get_active_document_window() != nullptr && matrix_insert_allowed();
}

// Both inserting and deleting rows or columns need a matrix around the cursor, whereas creating
// has its own condition.
bool can_resize() {
    return get_active_document_window() != nullptr && cursor_in_matrix();
}

// Each click repeats the test that governs its button, as the cursor may have moved since the
// buttons were last refreshed.
void MATRIXCREATEDLG(dialog& form, const platform::dialog_event& event) {
    if (event.action == platform::dialog_action::opened) {
        set_dialog_number(form, id::rows, state.last_created.rows);
        set_dialog_number(form, id::columns, state.last_created.columns);
        form.select_dialog_edit(id::rows);
    } else if (event.is_click(id::create) && can_create()) {
        act(form, create_matrix);
    } else if (event.is_click(id::insert) && can_resize()) {
        act(form, insert_into_matrix);
    } else if (event.is_click(id::remove) && can_resize()) {
        act(form, delete_from_matrix);
    }
    // Reached after each event, including activation, so the buttons follow the cursor when the
    // user comes back from a document.
    form.set_enabled(id::create, can_create());
    form.set_enabled(id::insert, can_resize());
    form.set_enabled(id::remove, can_resize());
}

} // namespace

void show_matrix_dialog() {
    using namespace platform::controls;
    state.window.show(
        {"Matrices", column({
                         row({label("&Rows:"), edit(id::rows).wide(5), label("C&olumns:"), edit(id::columns).wide(5)}),
                         button_row({button(id::create, "&Create").as_default(), button(id::insert, "&Insert"),
                                     button(id::remove, "&Delete"), cancel_button("Close")}),
                     })},
        MATRIXCREATEDLG);
}

} // namespace solvane
