// From keys and typed characters to engine commands.
#pragma once

#include "core/commands/command_code.h"
#include "platform/event.h"

namespace solvane {

// The operator or plot that a key inserts together with Ctrl; `none` for any other combination.
[[nodiscard]] command_code ctrl_key_to_command(platform::key key, platform::modifiers held);

// `none` for a control character.
[[nodiscard]] command_code translate_typed_char(char character);

// What a document window does with the keys that are no accelerators.
void handle_document_key(const platform::key_event& event);
void handle_document_character(char character);

} // namespace solvane
