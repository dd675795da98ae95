// What the status bar shows, and the copy of it that each document keeps.

#include "core/base/status_bar.h"

#include "core/base/messages.h"
#include "platform/status_bar.h"

#include <array>
#include <utility>

namespace solvane {
namespace {

using platform::status_field;
using platform::status_tone;

// Keeps a record of what the status bar shows and passes changes on to the platform. The setters
// for text, mode and page compare with that record first and draw only a difference. A document's
// state is saved as a copy of the record and restored through the same setters. The busy marker is
// not part of it.
constexpr std::size_t longest_status_text = 255;
constexpr std::string_view busy_marker = "\x95"; // a bullet

// In the order of status_mode.
constexpr std::array mode_texts{message::mode_automatic, message::mode_wait, message::mode_calculate,
                                message::mode_blank, message::mode_memory};

status_bar_state shown;

void show_mode() {
    // The mode is the index into mode_texts, so a new status_mode needs its text at the same
    // position.
    platform::set_status_text(status_field::mode, message_table(mode_texts[static_cast<int>(shown.mode)]),
                              shown.mode == status_mode::wait ? status_tone::alert : status_tone::normal);
}

void show_page() {
    platform::set_status_text(status_field::page, shown.status_page == 0 ? ""
                                                                         : message_text(message::page) + " " +
                                                                               std::to_string(shown.status_page));
}

} // namespace

void status_show_message(message number) {
    status_show_text(message_text(number));
}

void status_show_text(std::string_view text) {
    // The cut comes before the comparison. Otherwise a text of 300 bytes would never equal the 255
    // that were kept, and would be redrawn at each call.
    text = text.substr(0, longest_status_text);
    if (text == shown.text)
        return;
    shown.text = text;
    platform::set_status_text(status_field::message, shown.text);
}

void status_clear_message() {
    status_show_text({});
}

const std::string& status_text() {
    return shown.text;
}

status_mode status_set_mode(status_mode mode) {
    const status_mode previous = std::exchange(shown.mode, mode);
    // The old mode is returned even when nothing changes, so a caller can put it back later
    // without a test.
    if (mode != previous)
        show_mode();
    return previous;
}

status_mode status_current_mode() {
    return shown.mode;
}

void status_set_page(int page) {
    if (std::exchange(shown.status_page, page) != page)
        show_page();
}

int status_page_number() {
    return shown.status_page;
}

void status_set_busy_marker(bool on) {
    // Nothing is remembered here, so each call reaches the platform.
    platform::set_status_text(status_field::busy, on ? busy_marker : "");
}

status_bar_state save_status_state() {
    return shown;
}

void restore_status_state(const status_bar_state& state) {
    // The setters must do this, because they compare with the record: assigning the state to it
    // directly would leave the old contents on the screen.
    status_show_text(state.text);
    status_set_mode(state.mode);
    status_set_page(state.status_page);
    // The saved state does not hold the marker, so a restored bar starts without one.
    status_set_busy_marker(false);
}

} // namespace solvane
