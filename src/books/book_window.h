// Opening a book into the book window, and the Book Controls palette that goes with that window.

#pragma once

#include <string_view>

namespace solvane {

// Opens a book by the path of its contents file, with or without the extension; a bare name is looked for in the book
// directory. Asks first about unsaved edits of the open book. True when the book was opened.
bool open_book_file(std::string_view path);

// Opens a book (".hbk"), or the book of a section file at that section. True when what was named is shown.
bool open_book_path(std::string_view path);

// The document slot of the book window; -1 when there is none.
[[nodiscard]] int get_book_window();

// To be called once the book window has closed.
void close_book_window();

enum class book_button_control { index = 4013 };

void show_book_buttons();
void hide_book_buttons();

} // namespace solvane
