// The dialogs of printing. Each gives the argument of a command for the caller to post, or nothing.
#pragma once

#include "graphics/print/header_footer.h"

#include <optional>
#include <string>

namespace solvane {

namespace platform {
class window;
}

[[nodiscard]] std::optional<std::string> page_setup_dialog(platform::window* owner); // print_setup
[[nodiscard]] std::optional<std::string> header_footer_dialog(platform::window* owner,
                                                              page_part first); // header_footer
[[nodiscard]] std::optional<std::string> print_dialog(platform::window* owner); // print

[[nodiscard]] bool print_dialog_is_open();

// Modal; posts the print command itself when the user goes on to print.
void open_print_preview(platform::window* owner);

} // namespace solvane
