// The modeless Check Spelling dialog and the protocol between it and a checking engine. The program ships without an
// engine, so the command finds nothing to run and the dialog is never opened.

#pragma once

namespace solvane {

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

} // namespace solvane
