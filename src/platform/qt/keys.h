// Qt's key events in the platform layer's terms.
#pragma once

#include "platform/event.h"

#include <QKeyEvent>

#include <optional>
#include <string>

namespace solvane::platform::qt {

[[nodiscard]] modifiers from_qt(Qt::KeyboardModifiers held);
[[nodiscard]] key key_of(const QKeyEvent& pressed);

// The printable Windows-1252 characters among these.
[[nodiscard]] std::string printable_characters(const QString& text);
// What the key types; nothing with Ctrl or Alt.
[[nodiscard]] std::string typed_characters(const QKeyEvent& pressed);
// The accent that a dead key bears, where that is a character of its own.
[[nodiscard]] std::optional<char> dead_key_character(const QKeyEvent& pressed);

} // namespace solvane::platform::qt
