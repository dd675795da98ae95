// The dialogs of printing. Each gives the argument of a command for the caller to post, or nothing.
#pragma once

#include "graphics/print/header_footer.h"

#include <optional>
#include <string>

namespace solvane {

enum class page_setup_control { left = 2501, top = 2510, headers = 2515 };
// The texts at the left, the centre and the right of the line have ids in that order.
enum class header_footer_control { left_text = 5603, centre_text, page_number = 5608, header = 5611, footer };
enum class print_control {
    help = 1038,
    current_page = 1057,
    quality = 1136,
    from = 1152,
    copies = 1154,
    selection = 2508
};
enum class print_preview_control { print = 5700, previous_page = 5703, next_page, page_number = 5708 };

[[nodiscard]] std::optional<std::string> page_setup_dialog();                   // print_setup
[[nodiscard]] std::optional<std::string> header_footer_dialog(page_part first); // header_footer
[[nodiscard]] std::optional<std::string> print_dialog();                        // print

[[nodiscard]] bool print_dialog_is_open();

// Modal; posts the print command itself when the user goes on to print.
void open_print_preview();

} // namespace solvane
