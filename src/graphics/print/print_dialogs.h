// The dialogs of printing. Each gives the argument of a command for the caller to post, or nothing.
#pragma once

#include "graphics/print/header_footer.h"

#include <optional>
#include <string>

namespace solvane {

[[nodiscard]] std::optional<std::string> page_setup_dialog();                   // print_setup
[[nodiscard]] std::optional<std::string> header_footer_dialog(page_part first); // header_footer
[[nodiscard]] std::optional<std::string> print_dialog();                        // print

[[nodiscard]] bool print_dialog_is_open();

// Modal; posts the print command itself when the user goes on to print.
void open_print_preview();

} // namespace solvane
