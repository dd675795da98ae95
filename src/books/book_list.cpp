// Finding the installed books, and the menu items and dialogs that offer them.

#include "books/book_list.h"

#include "books/book_contents.h"
#include "books/book_window.h"
#include "books/edited_copies.h"
#include "books/edited_sections.h"
#include "books/section_view.h"
#include "core/base/messages.h"
#include "core/base/paths.h"
#include "core/base/text.h"
#include "core/documents/document.h"
#include "platform/dialog.h"
#include "platform/encoding.h"
#include "platform/pickers.h"
#include "platform/profile.h"
#include "shell/services.h"

#include <algorithm>
#include <utility>

namespace solvane {
namespace {

// The contents files behind the menu's items; absent until the menu has been built.
std::optional<std::vector<std::string>> menu_books;

// Lets all_book_files leave out an installed book that its listing of the book directory has
// already covered.
bool is_in_book_directory(const std::string& path) {
    return platform::is_same_file(platform::directory_of(path), get_book_dir());
}

constexpr std::string_view installed_books = "Installed-Handbooks";

// The count limits which keys are heeded: with a Number of 3, the keys 0, 1 and 2 are read and a
// key 3 is ignored. Without a Number it is 0, and no installed book is listed.
int get_installed_books_count(const platform::profile& settings) {
    return settings.number(installed_books, "Number", 0);
}

// The contents file that the settings list under a number; nothing when it cannot be read.
std::optional<std::string> get_installed_book_path(const platform::profile& settings, int number) {
    const std::optional<std::string> path = platform::find_file(settings.text(installed_books, std::to_string(number)));
    return path ? std::optional(platform::full_path_of_file(*path)) : std::nullopt;
}

// Those that the settings list, the last first.
std::vector<std::string> installed_book_paths() {
    const platform::profile settings(get_ini_path());
    const int listed = get_installed_books_count(settings);
    std::vector<int> numbers;
    // Walks the keys that exist instead of counting up to the number listed, so gaps in the
    // numbering need no care.
    for (const std::string& key : settings.keys(installed_books)) {
        // A key that is not a number, such as Number itself, becomes -1 and drops out together
        // with those outside the count.
        if (const int number = parse_integer(key).value_or(-1); number >= 0 && number < listed)
            numbers.push_back(number);
    }
    // The keys are compared as numbers, so 10 comes before 9; as text, 9 would come first.
    std::ranges::sort(numbers, std::greater());

    std::vector<std::string> paths;
    for (const int number : numbers) {
        // A book whose file is gone is left out, so a place in the result is not the book's number
        // in the settings.
        if (std::optional<std::string> path = get_installed_book_path(settings, number))
            paths.push_back(std::move(*path));
    }
    return paths;
}

// The books of the book directory, then those installed elsewhere.
std::vector<std::string> all_book_files() {
    const std::string folder = get_book_dir();
    std::vector<std::string> paths;
    for (const std::string& name : platform::list_directory(folder)) {
        // The folder already ends with a separator, which get_book_dir sees to, so the name can be
        // appended directly.
        if (ends_with_ignoring_case(name, contents_extension) && platform::file_exists(folder + name))
            paths.push_back(folder + name);
    }
    for (const std::string& path : installed_book_paths()) {
        if (!is_in_book_directory(path))
            paths.push_back(path);
    }
    return paths;
}

// A contents file may spell its title in UTF-8 as well as in Windows-1252: each word is cased letter by letter, in the
// title's encoding.
std::string title_case(std::string_view text) {
    // Judged from the whole title, since a single word may hold nothing but ASCII letters, which
    // look the same in both encodings.
    const platform::text_encoding encoding = platform::encoding_of(text);
    std::string cased;
    while (!text.empty()) {
        // A round takes one word and the blanks behind it, and copies the blanks unchanged. For
        // "user  guide" with two spaces, the first round removes 4 + 2 characters and the second 5
        // + 0. Leading blanks are taken with an empty word, so a round still shortens the text and
        // the loop ends.
        const std::size_t word = count_leading_nonblanks(text);
        const std::size_t blanks = count_leading_blanks(text.substr(word));
        cased += platform::title_cased_word(text.substr(0, word), encoding);
        cased += text.substr(word, blanks);
        text.remove_prefix(word + blanks);
    }
    return cased;
}

std::string read_book_title_for_list(const std::string& path) {
    return title_case(read_book_title(path));
}

// In a menu an ampersand would mark a mnemonic, and a tab the start of a key's name.
std::string as_menu_text(std::string_view title) {
    std::string text;
    // An ampersand is written twice, so "Q&A" becomes "Q&&A".
    for (const char character : replace_char(title, '\t', ' '))
        text.append(character == '&' ? 2 : 1, character);
    return text;
}

} // namespace

void build_books_menu() {
    // The list is kept once it is built, even if it is empty. Books that turn up later are missing
    // from the menu, while run_pick_book_dialog collects its list anew each time.
    if (menu_books)
        return;
    menu_books = all_book_files();
    std::vector<book_menu_item> items;
    for (int place = 0; place < std::min<int>(std::ssize(*menu_books), book_menu_places); ++place) {
        const std::string title = read_book_title_for_list((*menu_books)[place]);
        items.push_back({menu_id_after(menu_id::first_book, place), as_menu_text(title)});
    }
    // When the books outnumber the places, the last item gives way to the more_books command: of
    // 12 books with 10 places, nine keep an item of their own. The items are full in that case, so
    // there is a last one to replace.
    if (std::ssize(*menu_books) > book_menu_places)
        items.back() = {menu_id::more_books, message_text(message::more_books)};
    set_book_menu_items(items);
}

// Gives an empty string for a place outside the list, or before build_books_menu has run.
std::string book_menu_path(int place) {
    return menu_books && place >= 0 && place < std::ssize(*menu_books) ? (*menu_books)[place] : std::string();
}

void update_books_menu_state() {
    const bool book_open = get_book_window() != no_document;
    enable_menu_command(menu_id::highlight_edits, book_open);
    check_menu_command(menu_id::highlight_edits, book_open && highlight_book_edits());

    const bool annotating = book_open && annotate_book_enabled();
    // True when the reader is looking at an edited section or has edits in the current one.
    // Viewing or restoring the original then makes sense, whereas viewing the edited section is
    // offered only when this is false and an edited copy exists.
    const bool shows_edits = viewing_edited_section() || current_section_has_edits();
    enable_menu_command(menu_id::save_edited_section, annotating && current_section_has_edits());
    enable_menu_command(menu_id::save_all_edits, annotating && book_edits_pending());
    enable_menu_command(menu_id::view_original_section, annotating && shows_edits);
    enable_menu_command(menu_id::restore_original_section, annotating && shows_edits);
    enable_menu_command(menu_id::view_edited_section,
                        annotating && !shows_edits && edited_section_exists(current_section_path()));
    // Counts edits still pending as well as edited sections that exist already, as either one sets
    // the book apart from its original.
    enable_menu_command(menu_id::restore_original_book,
                        annotating && (book_edits_pending() || book_has_edited_sections()));
}

std::optional<std::string> run_open_book_dialog() {
    return platform::pick_file({.title = "Open Book",
                                .filters = {{"Book Files", "*.hbk"}},
                                .directory = get_book_dir(),
                                .default_extension = "hbk",
                                .detail_label = "Title of selected Book",
                                .detail = read_book_title_for_list});
}

std::optional<std::string> run_pick_book_dialog(int preselected) {
    using namespace platform::controls;
    const std::vector<std::string> paths = all_book_files();
    std::vector<std::string> titles(paths.size());
    // The titles stay parallel to the paths, because the selected row is used as an index into
    // paths.
    std::ranges::transform(paths, titles.begin(), read_book_title_for_list);

    std::optional<std::string> chosen;
    const auto HBKPICKDLG = [&](platform::dialog& dialog, const platform::dialog_event& event) {
        if (event.action == platform::dialog_action::opened) {
            // Keeps the row inside a list that may be shorter than the caller expects: a
            // preselected 9 among 4 books selects row 3.
            dialog.select(pick_book_control::books, std::min<int>(preselected, std::ssize(paths) - 1));
        } else if (event.is_click(platform::ok_id) ||
                   event.is(platform::dialog_action::double_clicked, pick_book_control::books)) {
            // Confirming without a selected row still closes the dialog and leaves chosen empty,
            // which the caller cannot tell from a cancelled dialog.
            if (const int index = dialog.selection(pick_book_control::books); index >= 0)
                chosen = paths[index];
            dialog.close();
        }
    };
    platform::run_dialog(
        {"Select Book", column({list(pick_book_control::books, titles).wide(40).tall(12), ok_cancel_buttons()})},
        HBKPICKDLG);
    return chosen;
}

} // namespace solvane
