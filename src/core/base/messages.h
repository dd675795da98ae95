// The texts of numbered messages, and the message boxes that show them.

#pragma once

#include "resources/message.h"

#include <string>
#include <string_view>

namespace solvane {

// The text of a message; a negative number is one that an extension has registered.
[[nodiscard]] std::string message_text(message number);

// The extension host says how negative numbers are looked up.
void set_extension_message_source(std::string (*source)(message number));

// One of the program's own texts as a printf format. Pass strings with c_str().
[[nodiscard]] std::string format_message(message number, ...);

enum class answer { yes, no, cancel };

void show_warning(std::string_view text);
void show_error(std::string_view text);
[[nodiscard]] bool ask_yes_no(std::string_view text);
[[nodiscard]] answer ask_yes_no_cancel(std::string_view text);
[[nodiscard]] bool ask_ok_cancel(std::string_view text);

void show_warning(message number);
[[nodiscard]] bool ask_yes_no(message number);
[[nodiscard]] answer ask_yes_no_cancel(message number);
[[nodiscard]] bool ask_ok_cancel(message number);

// An error box with format_message's text.
void show_error_message(message number, ...);

// For consistency checks, in the form "function: problem". The user is not troubled with them: they are shown only
// when diagnostics are on.
void report_internal_error(std::string_view text);
void set_diagnostics(bool on);

} // namespace solvane
