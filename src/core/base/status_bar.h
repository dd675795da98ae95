// The four fields at the foot of the frame: page number, message, calculation mode and busy marker.

#pragma once

#include <string>
#include <string_view>

namespace solvane {

enum class message : int;

enum class status_mode {
    automatic,
    wait,
    calculate, // manual mode, with work pending
    blank,
    memory,
};

// What the bar shows for one document.
struct status_bar_state {
    status_mode mode = status_mode::blank;
    std::string text;
    int status_page = 0; // 0 shows no page
};

// `message::none` clears the field.
void status_show_message(message number);
void status_show_text(std::string_view text);
void status_clear_message();
[[nodiscard]] const std::string& status_text();

// Returns the mode that was shown before.
status_mode status_set_mode(status_mode mode);
[[nodiscard]] status_mode status_current_mode();

void status_set_page(int page);
[[nodiscard]] int status_page_number();

void status_set_busy_marker(bool on);

[[nodiscard]] status_bar_state save_status_state();
void restore_status_state(const status_bar_state& state);

} // namespace solvane
