// The modeless Check Spelling dialog and the protocol between it and a checking engine. The program ships without an
// engine, so the command finds nothing to run and the dialog is never opened.

#pragma once

#include "text/string_table.h"

#include <string>
#include <string_view>

namespace solvane {

enum class spell_control { change_to = 751, ignore, add = 754 };

// What the engine or the user last asked for.
enum class spell_command { checking = 20, waiting, ignore, change, add, suggest, close, deactivated, start };

// The Check Spelling menu command. True when a check was started.
bool check_spelling_command();

[[nodiscard]] bool spell_dialog_open();

// Whether the dialog shows its Start button, with no check in progress.
[[nodiscard]] bool spell_dialog_idle();

[[nodiscard]] spell_command spell_dialog_last_command();

// True when there was a dialog to destroy.
bool destroy_spell_dialog();

// ---- For the engine

void open_spell_dialog();

// The user's commands are taken only while the engine waits for one. True when the command was taken.
bool set_spell_command(spell_command command);

// Offers a word that was not found, or goes back to the Start button.
void show_spell_active(std::string_view word);
void show_spell_idle();

struct spell_suggestions {
    string_table words;
    int next = 0;       // the first that has not been shown
    std::string prefix; // shown round each word
    std::string suffix;
};

// Adds those that have not been shown to the Change To list. True when there were any.
bool show_spell_suggestions(spell_suggestions& suggestions, bool select_first);
void clear_spell_suggestions();

void set_change_to_text(std::string_view text);
[[nodiscard]] std::string change_to_text();
[[nodiscard]] std::string selected_suggestion_text();

[[nodiscard]] bool ask_check_rest_of_document();
[[nodiscard]] bool ask_check_from_start();
void tell_spelling_complete();

} // namespace solvane
