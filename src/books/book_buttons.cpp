// The Book Controls palette: the seven navigation buttons in a small window of their own.

#include "books/book_window.h"
#include "books/navigation.h"
#include "core/commands/command_queue.h"
#include "core/documents/document.h"
#include "core/documents/document_windows.h"
#include "platform/dialog.h"
#include "resources/command_texts.h"
#include "resources/icons.h"
#include "shell/services.h"

#include <algorithm>

namespace solvane {
namespace {

// Keeps a single palette window whose buttons send requests to the book window. One table serves
// both directions: show_book_buttons builds the buttons from it, and a click is matched by control
// id against it and posted as a handbook command. The palette pointer owns the window and also
// tells whether one is open, so hiding is no more than a reset.
struct book_button {
    platform::item_id id;
    menu_id looks_like; // the command whose icon and name it has
    book_request request;
};

// The table's order is the order of the buttons in the row. An id must occur once, since a click
// takes the first match.
constexpr book_button book_button_table[] = {
    {4011, menu_id::book_contents, book_request::contents},
    {book_button_control::index, menu_id::book_index, book_request::index},
    {4009, menu_id::previous_section, book_request::previous},
    {4010, menu_id::next_section, book_request::next},
    {4012, menu_id::book_back, book_request::back},
    {4014, menu_id::previous_page, book_request::page_up},
    {4015, menu_id::next_page, book_request::page_down},
};

std::unique_ptr<platform::dialog> palette;

void HBBUTTONSDLG(platform::dialog&, const platform::dialog_event& event) {
    if (event.is_click(platform::cancel_id)) {
        hide_book_buttons();
        return;
    }
    // An event from a control outside the table gives the end pointer, which must be ruled out
    // before button is read below.
    const auto* button = std::ranges::find(book_button_table, event.id, &book_button::id);
    if (event.action != platform::dialog_action::clicked || button == std::end(book_button_table) ||
        is_book_window_minimized())
        return;
    activate_document_window(*document_window(get_book_window()));
    // The request travels as the decimal number of its enumerator, so the command's reader depends
    // on the numbering of book_request.
    post_command(command_code::handbook, std::to_string(static_cast<int>(button->request)));
}

} // namespace

void show_book_buttons() {
    if (palette || get_book_window() == no_document)
        return;
    std::vector<platform::control> buttons;
    for (const book_button& button : book_button_table) {
        // A command named in looks_like must have a command text, because the result is
        // dereferenced at once.
        const std::string name(find_command_text(button.looks_like)->title);
        buttons.push_back(platform::controls::icon_button(button.id, command_icon(button.looks_like), name));
    }
    palette = platform::open_dialog({"Book Controls", platform::controls::row(std::move(buttons))}, HBBUTTONSDLG,
                                    platform::dialog_mode::palette);
}

void hide_book_buttons() {
    palette.reset();
}

} // namespace solvane
