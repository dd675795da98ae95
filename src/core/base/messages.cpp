// Message texts and the kinds of message box.

#include "core/base/messages.h"

#include "core/base/busy.h"
#include "core/base/text.h"
#include "platform/message_box.h"

#include <cstdarg>

namespace solvane {
namespace {

using platform::message_buttons;
using platform::message_icon;

// Looks up the text of numbered messages and puts it in message boxes. Negative numbers go to the
// source that the extension host has set, the others to the built-in table. The overloads that
// take a number fetch its text and hand it to the overload that takes text, and every box passes
// through show_box. The source and the diagnostics switch are the state they share.
struct messages_state {
    std::string (*extension_source)(message) = nullptr;
    bool diagnostics = false;
};

messages_state messages;

bool is_extension_message(message number) {
    return static_cast<int>(number) < 0;
}

std::string format_message_list(message number, std::va_list arguments) {
    const std::string text = message_text(number);
    // An extension's text is shown as it stands: nothing says that its conversions match the arguments.
    return is_extension_message(number) ? text : format_text_list(text.c_str(), arguments);
}

// What a calculation shows of itself is drawn first, since the box lets its window repaint.
platform::answer show_box(const platform::message_box& box) {
    paint_progress();
    return platform::show_message_box(box);
}

platform::answer ask(std::string_view text, message_buttons buttons) {
    return show_box({std::string(text), message_text(message::program_name), message_icon::question, buttons});
}

} // namespace

std::string message_text(message number) {
    if (is_extension_message(number) && messages.extension_source)
        return messages.extension_source(number);
    return std::string(message_table(number));
}

void set_extension_message_source(std::string (*source)(message number)) {
    messages.extension_source = source;
}

std::string format_message(message number, ...) {
    std::va_list arguments;
    va_start(arguments, number);
    // The list must be used up before va_end, so the text is complete before the arguments are
    // released.
    std::string text = format_message_list(number, arguments);
    va_end(arguments);
    return text;
}

void show_warning(std::string_view text) {
    show_box({std::string(text), message_text(message::warning_caption), message_icon::information});
}

void show_error(std::string_view text) {
    show_box({std::string(text), "", message_icon::error});
}

bool ask_yes_no(std::string_view text) {
    // Only an explicit yes counts; whatever else the box may answer is false.
    return ask(text, message_buttons::yes_no) == platform::answer::yes;
}

answer ask_yes_no_cancel(std::string_view text) {
    switch (ask(text, message_buttons::yes_no_cancel)) {
    case platform::answer::yes: return answer::yes;
    case platform::answer::no: return answer::no;
    // Whatever is neither yes nor no counts as cancel, so an unexpected answer never passes for
    // consent.
    default: return answer::cancel;
    }
}

bool ask_ok_cancel(std::string_view text) {
    return ask(text, message_buttons::ok_cancel) == platform::answer::ok;
}

void show_warning(message number) {
    show_warning(message_text(number));
}

bool ask_yes_no(message number) {
    return ask_yes_no(message_text(number));
}

answer ask_yes_no_cancel(message number) {
    return ask_yes_no_cancel(message_text(number));
}

bool ask_ok_cancel(message number) {
    return ask_ok_cancel(message_text(number));
}

void show_error_message(message number, ...) {
    std::va_list arguments;
    va_start(arguments, number);
    const std::string text = format_message_list(number, arguments);
    va_end(arguments);
    // The text is finished here and goes on as plain text, so a percent sign that came in with an
    // argument is not read as a conversion again.
    show_error(text);
}

void report_internal_error(std::string_view text) {
    // With diagnostics off the text is dropped without a trace, so callers must not count on the
    // user having seen it.
    if (messages.diagnostics)
        show_box({std::string(text), "Internal Error", message_icon::error});
}

void set_diagnostics(bool on) {
    messages.diagnostics = on;
}

} // namespace solvane
