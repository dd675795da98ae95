// Full-text search of the open book: the Search Book dialog and the engine command that carries out its requests.

#pragma once

#include <string_view>

namespace solvane {

// The `book_search` engine command; its text is a `book_request` number and an argument.
void book_search_command(std::string_view text);

enum class book_search_control {
    typed_word = 2801,
    next_hit = 2803,
    words,
    result,
    search,
    go_to_section,
    sections,
};

// Opens the modeless dialog, or gives the open one the focus.
void open_book_search_dialog();
void close_book_search_dialog();

} // namespace solvane
