// The books that the reader can choose from: in the Books menu, and in the Open Book and Select Book dialogs.

#pragma once

#include <optional>
#include <string>

namespace solvane {

inline constexpr int book_menu_places = 10;

enum class pick_book_control { books = 5020 };

// Puts the books' titles into the Books menu, the first time that it opens.
void build_books_menu();

// The book behind the menu item that many places after the first, for `open_book_file`.
[[nodiscard]] std::string book_menu_path(int place);

// Enables and checks the menu items that save, view, restore and highlight edits.
void update_books_menu_state();

// Each gives the chosen book, for `open_book_file`; nothing when the reader cancelled.
[[nodiscard]] std::optional<std::string> run_open_book_dialog();
[[nodiscard]] std::optional<std::string> run_pick_book_dialog(int preselected);

} // namespace solvane
