// Find and Replace.

#include "dialogs/find_dialogs.h"

#include "core/base/status_bar.h"
#include "core/base/text.h"
#include "core/commands/command_queue.h"
#include "dialogs/modeless.h"
#include "equation/edit/find.h"
#include "equation/syntax/operator_table.h"
#include "resources/message.h"
#include "shell/services.h"

#include <algorithm>

namespace solvane {
namespace {

using platform::dialog;
using platform::dialog_action;
using platform::dialog_event;

constexpr int longest_text = 39;
constexpr char forwards = '+';
constexpr char backwards = '-';

modeless_dialog find_dialog;
modeless_dialog replace_dialog;

bool has_document() {
    return get_active_document_window() != nullptr;
}

// Keeps out what cannot be part of a name.
void filter_edit(dialog& form, platform::item_id edit) {
    std::string text = form.text(edit);
    if (std::erase_if(text, [](char c) { return c != '\\' && !is_name_char(typed_character(c)); }) == 0)
        return status_clear_message();
    form.set_text(edit, text);
    status_show_message(message::illegal_character);
}

void start_with_selection(dialog& form, platform::item_id edit) {
    if (has_document())
        form.set_text(edit, get_selection_str().substr(0, longest_text));
    form.select_dialog_edit(edit);
}

void search(char direction, const std::string& text) {
    status_clear_message();
    if (has_document())
        post_command(command_code::search, direction + text);
}

void FINDDLG(dialog& form, const dialog_event& event) {
    using id = find_control;
    if (event.action == dialog_action::opened)
        start_with_selection(form, id::text);
    else if (event.is(dialog_action::edited, id::text))
        filter_edit(form, id::text);
    else if (event.is_click(id::next) || event.is_click(id::previous))
        search(event.is_click(id::next) ? forwards : backwards, form.text(id::text));
    else if (event.action == dialog_action::activated || event.action == dialog_action::closed)
        status_clear_message();

    const bool ready = has_document() && !form.text(id::text).empty();
    form.set_enabled(id::previous, ready);
    form.set_enabled(id::next, ready);
}

// True when the command was posted.
bool change(dialog& form, command_code code) {
    const std::string text = forwards + form.text(replace_control::text);
    status_clear_message();

    // A blank parts the two texts in the command.
    if (std::ranges::any_of(text, [](char c) { return is_blank(c); })) {
        status_show_message(message::illegal_character);
        return false;
    }
    if (!has_document() || (code == command_code::replace && !found_text_before_caret(text)))
        return false;
    post_command(code, text + " " + form.text(replace_control::replacement));
    return true;
}

void enable_replace_buttons(dialog& form) {
    using id = replace_control;
    const std::string text = form.text(id::text);
    const bool can_find = has_document() && !text.empty();
    const bool can_change = can_find && !form.text(id::replacement).empty();
    const bool at_match = can_change && found_text_before_caret(forwards + text);
    form.set_enabled(id::find_next, can_find);
    form.set_enabled(id::change_all, can_change);
    form.set_enabled(id::change, at_match);
    form.set_enabled(id::change_and_find, at_match);
}

void REPLACEDLG(dialog& form, const dialog_event& event) {
    using id = replace_control;
    if (event.action == dialog_action::opened)
        start_with_selection(form, id::text);
    else if (event.is(dialog_action::edited, id::replacement))
        filter_edit(form, id::replacement);
    else if (event.is_click(id::change))
        change(form, command_code::replace);
    else if (event.is_click(id::change_all))
        change(form, command_code::replace_all);
    else if (event.is_click(id::find_next) ||
             (event.is_click(id::change_and_find) && change(form, command_code::replace)))
        search(forwards, form.text(id::text));
    enable_replace_buttons(form);
}

} // namespace

void show_find_dialog() {
    using namespace platform::controls;
    using id = find_control;
    find_dialog.show({"Find", column({
                                  row({label("&Find:"), edit(id::text).wide(30).limit(longest_text)}),
                                  button_row({button(id::previous, "&Previous"), button(id::next, "&Next").as_default(),
                                              cancel_button("Close")}),
                              })},
                     FINDDLG);
}

void show_replace_dialog() {
    using namespace platform::controls;
    using id = replace_control;
    replace_dialog.show(
        {"Replace", column({
                        grid(2, {label("&Find:"), edit(id::text).wide(30).limit(longest_text), label("Change &to:"),
                                 edit(id::replacement).wide(30).limit(longest_text)}),
                        button_row({button(id::change_and_find, "C&hange && Find Next").as_default(),
                                    button(id::change, "&Change"), button(id::find_next, "Find &Next"),
                                    button(id::change_all, "Change &All"), cancel_button("Close")}),
                    })},
        REPLACEDLG);
}

} // namespace solvane
