// The Check Spelling dialog.

#include "text/spell_dialog.h"

#include "core/base/messages.h"
#include "platform/dialog.h"
#include "platform/message_box.h"

#include <algorithm>

namespace solvane {
namespace {

using platform::dialog_action;

// Keeps one dialog in the shared state `spelling` and turns its events into commands that can be
// read back with spell_dialog_last_command. The dialog has two forms: idle, with Start, and
// offering a word, with the other buttons; show_spell_idle and show_spell_active switch between
// them. Both events and outside callers go through set_spell_command, which decides whether a
// command is taken. The exported functions that change the dialog do nothing while none is open.
// The control numbers interleave with those of spell_control, so ignore is 752 and start is 756.
enum class control { not_found = 750, change = 753, suggest = 755, start };

constexpr int longest_word = 128;

struct button_command {
    platform::item_id button;
    spell_command command;
};

// SPELLDLG looks a clicked control up here by its number, and a click on one that isn't listed
// sends no command. Cancel is listed as close.
constexpr button_command button_commands[] = {
    {spell_control::ignore, spell_command::ignore}, {control::change, spell_command::change},
    {spell_control::add, spell_command::add},       {control::suggest, spell_command::suggest},
    {control::start, spell_command::start},         {platform::cancel_id, spell_command::close},
};

struct spell_state {
    std::unique_ptr<platform::dialog> dialog;
    // Not a pause, so a button's command is refused until waiting or deactivated has been set.
    spell_command last_command = spell_command::checking;
    bool idle = false;
};

// A null dialog pointer means that no dialog is open.
spell_state spelling;

platform::dialog_form spell_form() {
    using namespace platform::controls;
    return {"Check Spelling",
            column({
                grid(2, {label("Not Found:"), edit(control::not_found).wide(30).limit(longest_word),
                         label("C&hange To:"), editable_combo(spell_control::change_to)}),
                button_row({button(spell_control::ignore, "&Ignore"), button(control::start, "&Start"),
                            button(control::change, "&Change").as_default(), button(spell_control::add, "&Add"),
                            button(control::suggest, "&Suggest"), cancel_button()}),
            })};
}

// Uses the dialog without testing the pointer, so callers must check it first. Offering a word
// also turns Suggest on again after show_spell_suggestions has turned it off.
void show_word_controls(bool offering_word) {
    platform::dialog& dialog = *spelling.dialog;
    dialog.set_visible(spell_control::ignore, offering_word);
    dialog.set_visible(control::start, !offering_word);
    const platform::item_id offered[] = {control::not_found, spell_control::change_to, control::change,
                                         spell_control::add, control::suggest};
    for (const platform::item_id id : offered)
        dialog.set_enabled(id, offering_word);
    spelling.idle = !offering_word;
}

void SPELLDLG(platform::dialog& dialog, const platform::dialog_event& event) {
    // The test on the last command keeps a repeated deactivation from resetting the dialog again.
    // As deactivated counts as a pause, a later click on Start is taken.
    if (event.action == dialog_action::deactivated && spelling.last_command != spell_command::deactivated) {
        show_spell_idle();
        set_spell_command(spell_command::deactivated);
    } else if (event.is(dialog_action::focused, control::not_found)) {
        // Focus doesn't stay in Not Found: its word is copied to Change To and editing goes on
        // there.
        set_change_to_text(dialog.text(control::not_found));
        dialog.select_dialog_edit(spell_control::change_to);
    } else if (event.is(dialog_action::double_clicked, spell_control::change_to)) {
        // The chosen entry goes into the edit field before the command is set, so that
        // change_to_text already gives it to whoever acts on the change.
        set_change_to_text(selected_suggestion_text());
        set_spell_command(spell_command::change);
    } else if (event.action == dialog_action::clicked) {
        // A click only records a command, Cancel included; the dialog object goes away in
        // destroy_spell_dialog.
        dialog.stay_open();
        const auto* clicked = std::ranges::find(button_commands, platform::item_id(event.id), &button_command::button);
        if (clicked != std::end(button_commands))
            set_spell_command(clicked->command);
    }
}

} // namespace

bool check_spelling_command() {
    return false;
}

bool spell_dialog_open() {
    return spelling.dialog != nullptr;
}

bool spell_dialog_idle() {
    return spelling.idle;
}

spell_command spell_dialog_last_command() {
    return spelling.last_command;
}

void open_spell_dialog() {
    if (spelling.dialog)
        return;
    spelling.dialog = platform::open_dialog(spell_form(), SPELLDLG);
    // Needs the pointer assigned just above, since it returns at once without a dialog.
    show_spell_idle();
}

bool destroy_spell_dialog() {
    const bool was_open = spell_dialog_open();
    // Only the dialog goes; last_command and idle keep their values.
    spelling.dialog.reset();
    return was_open;
}

bool set_spell_command(spell_command command) {
    const auto is_pause = [](spell_command any) {
        return any == spell_command::waiting || any == spell_command::deactivated;
    };
    // checking, waiting and deactivated are taken at any time, the others only during a pause.
    // After waiting, ignore is taken and becomes the last command, so an add that follows is
    // refused until the next pause.
    if (command != spell_command::checking && !is_pause(command) && !is_pause(spelling.last_command))
        return false;
    spelling.last_command = command;
    return true;
}

void show_spell_active(std::string_view word) {
    if (!spelling.dialog)
        return;
    spelling.dialog->set_text(control::not_found, word);
    show_word_controls(true);
    spelling.dialog->activate();
}

void show_spell_idle() {
    if (!spelling.dialog)
        return;
    spelling.dialog->set_text(control::not_found, {});
    clear_spell_suggestions();
    show_word_controls(false);
}

bool show_spell_suggestions(spell_suggestions& suggestions, bool select_first) {
    // `next` carries over between calls, so a second call with the same suggestions adds nothing
    // and gives false.
    if (!spelling.dialog || suggestions.next >= std::ssize(suggestions.words))
        return false;
    platform::dialog& dialog = *spelling.dialog;
    // Starts from the entries already in the list, so new suggestions are appended to them.
    string_table entries = dialog.entries(spell_control::change_to);
    for (; suggestions.next < std::ssize(suggestions.words); ++suggestions.next)
        entries.push_back(suggestions.prefix + suggestions.words[suggestions.next] + suggestions.suffix);
    dialog.set_entries(spell_control::change_to, entries);
    // Entry 0 of the whole list, which is an older one if the list wasn't empty.
    if (select_first)
        dialog.select(spell_control::change_to, 0);
    dialog.set_enabled(control::suggest, false);
    dialog.focus(spell_control::change_to);
    return true;
}

void clear_spell_suggestions() {
    if (spelling.dialog)
        spelling.dialog->set_entries(spell_control::change_to, {});
}

void set_change_to_text(std::string_view text) {
    if (spelling.dialog)
        spelling.dialog->set_text(spell_control::change_to, text);
}

std::string change_to_text() {
    return spelling.dialog ? spelling.dialog->text(spell_control::change_to) : std::string();
}

std::string selected_suggestion_text() {
    if (!spelling.dialog)
        return {};
    const string_table entries = spelling.dialog->entries(spell_control::change_to);
    // An index outside the list, such as -1, gives an empty text. The copy is needed because the
    // view points into the local `entries`.
    return std::string(string_table_entry(entries, spelling.dialog->selection(spell_control::change_to)));
}

bool ask_check_rest_of_document() {
    return ask_yes_no(message::spelling_end_of_selection);
}

bool ask_check_from_start() {
    return ask_yes_no(message::spelling_end_of_document);
}

void tell_spelling_complete() {
    platform::show_message_box({.text = message_text(message::spelling_complete)});
}

} // namespace solvane
