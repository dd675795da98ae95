// From keys and typed characters to engine commands.

#include "shell/keyboard.h"

#include "core/base/status_bar.h"
#include "core/commands/command_queue.h"
#include "platform/cursor.h"
#include "shell/help.h"
#include "shell/shell_state.h"

namespace solvane {
namespace {

// Translates key presses with Ctrl and typed characters into command codes and queues them for the
// active document window. Key events and characters arrive by separate handlers, which both drop
// input while it is locked and keep commands back in help mode. The two translating functions are
// pure lookups that answer `none` for input without a meaning, and the posting step ignores that
// value.
struct ctrl_key {
    char key;
    char shifted_key; // prompts name keys such as Ctrl+#, which need no Shift on some layouts
    command_code plain;
    command_code with_shift;
};

// Where both commands are equal, Shift makes no difference. It does for 3, 4 and the slash: Ctrl+3
// inserts "not equal", Ctrl+# a product.
constexpr ctrl_key ctrl_keys[] = {
    {'0', ')', command_code::insert_greater_equal, command_code::insert_greater_equal},
    {'1', '!', command_code::insert_transpose, command_code::insert_transpose},
    {'2', '@', command_code::insert_surface_plot, command_code::insert_surface_plot},
    {'3', '#', command_code::insert_not_equal, command_code::insert_product},
    {'4', '$', command_code::insert_vector_sum, command_code::insert_summation},
    {'5', '%', command_code::insert_contour_plot, command_code::insert_contour_plot},
    {'6', '^', command_code::insert_matrix_column, command_code::insert_matrix_column},
    {'7', '&', command_code::insert_polar_plot, command_code::insert_polar_plot},
    {'8', '*', command_code::insert_cross_product, command_code::insert_cross_product},
    {'9', '(', command_code::insert_less_equal, command_code::insert_less_equal},
    {'=', '+', command_code::insert_bold_equals, command_code::insert_bold_equals},
    {'-', '_', command_code::insert_vectorize, command_code::insert_vectorize},
    {'/', '?', command_code::none, command_code::insert_nth_derivative},
};

constexpr char not_sign = '\xAC';
constexpr unsigned char first_typed_character = 31;

void post_typed(command_code code) {
    // Returning here also leaves the status bar alone, so a key without a meaning does not wipe
    // out a message.
    if (code == command_code::none || shell.active_document_window == nullptr)
        return;
    status_clear_message();
    post_command(code);
}

} // namespace

command_code ctrl_key_to_command(platform::key key, platform::modifiers held) {
    // Alt rules the combination out even when Ctrl is held too.
    if (!held.control || held.alt)
        return command_code::none;
    if (key == platform::key::enter)
        return command_code::eqn_split;
    for (const ctrl_key& row : ctrl_keys) {
        // Ctrl+Shift+3 may arrive as the key 3 with Shift, or as the key #. The first is resolved
        // by this test, the second by the next one, which does not ask for Shift.
        if (key == platform::character_key(row.key))
            return held.shift ? row.with_shift : row.plain;
        if (key == platform::character_key(row.shifted_key))
            return row.with_shift;
    }
    return command_code::none;
}

command_code translate_typed_char(char character) {
    switch (character) {
    case platform::delete_character: return command_code::key_backspace;
    case not_sign: return typed_character('~');
    // The apostrophe key encloses in parentheses, so the grave accent takes over typing an
    // apostrophe.
    case '`': return typed_character('\'');
    case '\'': return command_code::parenthesize;
    default:
        // Without the cast, characters from 0x80 up would be negative where char is signed, and
        // would be dropped as control characters.
        return static_cast<unsigned char>(character) < first_typed_character ? command_code::none
                                                                             : typed_character(character);
    }
}

void handle_document_key(const platform::key_event& event) {
    if (shell.input_locked)
        return;
    // Help mode swallows the keys that arrive here; Escape ends the mode.
    if (shell.help_mode) {
        if (event.code == platform::key::escape)
            leave_help_mode();
    } else if (event.code == platform::key::escape) {
        // A pointer shape that outlasts its command is the sign of a pending paste.
        if (platform::override_cursor())
            post_command(command_code::escape);
    } else if (event.code == platform::key::f1 && event.held.shift) {
        enter_help_mode();
    } else {
        post_typed(ctrl_key_to_command(event.code, event.held));
    }
}

void handle_document_character(char character) {
    if (!shell.input_locked && !shell.help_mode)
        post_typed(translate_typed_char(character));
}

} // namespace solvane
