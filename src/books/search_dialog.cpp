// The Search Book dialog. It changes nothing itself: each of its buttons posts a `book_search` command.

#include "books/book_contents.h"
#include "books/book_search.h"
#include "books/book_window.h"
#include "books/navigation.h"
#include "books/search_state.h"
#include "core/base/messages.h"
#include "core/base/status_bar.h"
#include "core/base/text.h"
#include "core/commands/command_queue.h"
#include "core/documents/document.h"
#include "core/documents/document_windows.h"
#include "dialogs/modeless.h"
#include "platform/encoding.h"
#include "shell/services.h"

#include <algorithm>

namespace solvane {
namespace {

using platform::dialog_action;

using control = book_search_control;
// The form, the enabling of the buttons and the event handler all name the button by this id, so
// it must differ from the ids in book_search_control.
constexpr int previous_hit_id = 2802;

// Lasts from one event to the next. Both numbers and lines refer to positions in book_search, in
// its words and its groups, so they mean nothing once that is loaded anew or cleared.
struct search_dialog_state {
    modeless_dialog window;
    int searched_word = -1;         // whose sections are listed
    std::vector<int> listed_groups; // of hits, one for each line of the list of sections
};

search_dialog_state search_dialog;

platform::dialog_form search_form() {
    using namespace platform::controls;
    constexpr int width = 36;
    return {"Search Book",
            column({
                label("Search &for:"),
                row({edit(control::typed_word), button(control::search, "&Search Book").as_default()}),
                list(control::words).wide(width).tall(7),
                label("").with_id(control::result),
                list(control::sections).wide(width).tall(5),
                row({button(control::go_to_section, "&Goto Section"), button(previous_hit_id, "&Previous Occurrence"),
                     button(control::next_hit, "&Next Occurrence")}),
                button_row({cancel_button("Close")}),
            })};
}

// Runs after an event that leaves the dialog open, and again within a search before the focus
// moves. Search is off for the word whose sections are already listed, and comes back on when
// another word is selected.
void update_search_dialog_buttons(platform::dialog& dialog) {
    const int word = dialog.selection(control::words);
    dialog.set_enabled(control::search, word >= 0 && word != search_dialog.searched_word);
    dialog.set_enabled(control::go_to_section, dialog.selection(control::sections) >= 0);
    dialog.set_enabled(control::next_hit, has_next_hit());
    dialog.set_enabled(previous_hit_id, has_previous_hit());
}

// The list keeps the order of book_search.words, so a line number in it is also the index of the
// word. Selecting and searching both rely on that.
void list_words(platform::dialog& dialog) {
    std::vector<std::string> entries;
    for (const search_word_entry& word : book_search.words)
        entries.push_back(word.word);
    dialog.set_entries(control::words, entries);
}

// A hit in a section that the book lacks, as an index made for another edition has, leads nowhere: it is not listed.
void list_sections(platform::dialog& dialog) {
    std::vector<std::string> entries;
    search_dialog.listed_groups.clear();
    for (int group = 0; group < std::ssize(book_search.groups); ++group) {
        const book_entry* entry = nth_book_entry(book_search.groups[group].section);
        if (entry == nullptr)
            continue;
        const std::string title(trim_blanks(entry->title));
        entries.push_back(format_text("%s  (%zu)", title.c_str(), book_search.groups[group].regions.size()));
        search_dialog.listed_groups.push_back(group);
    }
    dialog.set_entries(control::sections, entries);
    dialog.select(control::sections, entries.empty() ? -1 : 0);
}

// An index out of range changes nothing. That covers -1, which stands both for no selection and
// for no search yet.
void select_search_word(platform::dialog& dialog, int index) {
    if (index < 0 || index >= std::ssize(book_search.words))
        return;
    dialog.select(control::words, index);
    dialog.set_text(control::typed_word, book_search.words[index].word);
}

// Moves the selection to the first match and leaves the typed text alone, so the reader can go on
// typing. Without a match the old selection stays.
void select_word_that_starts_as_typed(platform::dialog& dialog) {
    const std::string typed = dialog.text(control::typed_word);
    const auto found = std::ranges::find_if(book_search.words, [&](const search_word_entry& entry) {
        return platform::starts_with_text_ignoring_case(entry.word, typed);
    });
    if (found != book_search.words.end())
        dialog.select(control::words, static_cast<int>(found - book_search.words.begin()));
}

// The command carries two numbers, the request and its argument. Searching for word 3 posts "11
// 3", and going to a section that is not listed posts "12 -1".
void post_request(book_request request, int argument) {
    post_command(command_code::book_search, format_text("%d %d", static_cast<int>(request), argument));
}

void post_search_word_command(platform::dialog& dialog) {
    const int word = dialog.selection(control::words);
    // A double-click on a word comes here without passing the Search button, so the button's own
    // conditions are tested again.
    if (word < 0 || word == search_dialog.searched_word)
        return;
    search_dialog.searched_word = word;
    // Emptied before the request is posted, so that a search that yields nothing cannot leave the
    // previous word's sections to be listed below.
    book_search.groups.clear();
    post_request(book_request::search_word, word);
    list_sections(dialog);
    const std::string found =
        format_message(message::search_found, hbk_hit_count(), book_search.words[word].word.c_str());
    dialog.set_text(control::result, found);
    select_search_word(dialog, word);
    // The buttons are brought up to date before the focus moves, so that Goto Section is enabled
    // by the time it receives the focus.
    update_search_dialog_buttons(dialog);
    if (!search_dialog.listed_groups.empty())
        dialog.focus(control::go_to_section);
}

// The book window comes to the front of the documents, and the keyboard stays with the dialog.
void activate_book_window() {
    platform::window* book = document_window(get_book_window());
    // Activating the book window takes the keyboard from the dialog, which is therefore activated
    // again. When the book is already in front, neither step is needed.
    if (book != get_active_document_window()) {
        activate_document_window(*book);
        search_dialog.window.get()->activate();
    }
}

void post_move_command(book_request request, int argument) {
    activate_book_window();
    post_request(request, argument);
    // The dialog is looked up again after the posting, and may be gone. The selection returns to
    // the searched word, because the reader may have selected another one since, while the hits
    // still belong to the searched one.
    if (platform::dialog* dialog = search_dialog.window.get())
        select_search_word(*dialog, search_dialog.searched_word);
}

void go_to_listed_section(int line) {
    const bool listed = line >= 0 && line < std::ssize(search_dialog.listed_groups);
    post_move_command(book_request::search_section, listed ? search_dialog.listed_groups[line] : -1);
}

// The first condition that matches wins. Double-clicks on the two lists share the branches of the
// Search and Goto Section buttons.
void handle_event(platform::dialog& dialog, const platform::dialog_event& event) {
    if (event.action == dialog_action::opened)
        list_words(dialog);
    else if (event.is_click(platform::cancel_id))
        close_book_search_dialog();
    else if (event.action == dialog_action::activated)
        status_clear_message();
    else if (event.is(dialog_action::edited, control::typed_word))
        select_word_that_starts_as_typed(dialog);
    else if (event.is(dialog_action::selected, control::words))
        select_search_word(dialog, dialog.selection(control::words));
    else if (event.is_click(control::search) || event.is(dialog_action::double_clicked, control::words))
        post_search_word_command(dialog);
    else if (event.is_click(control::go_to_section) || event.is(dialog_action::double_clicked, control::sections))
        go_to_listed_section(dialog.selection(control::sections));
    else if (event.is_click(control::next_hit))
        post_move_command(book_request::next_hit, search_dialog.searched_word);
    else if (event.is_click(previous_hit_id))
        post_move_command(book_request::previous_hit, search_dialog.searched_word);
}

void HBKSEARCHDLG(platform::dialog& dialog, const platform::dialog_event& event) {
    handle_event(dialog, event);
    // Handling the event may have closed the dialog, so the reference passed in is not used again.
    // The window is asked for afresh, and nothing is updated when it is gone.
    if (platform::dialog* still_open = search_dialog.window.get())
        update_search_dialog_buttons(*still_open);
}

} // namespace

void open_book_search_dialog() {
    if (get_book_window() == no_document)
        return;
    // An open dialog keeps its words and its search. A new one loads the words of the current book
    // and forgets which word was searched for, since that index belonged to the former list.
    if (search_dialog.window.get() == nullptr) {
        load_search_word_list();
        search_dialog.searched_word = -1;
    }
    search_dialog.window.show(search_form(), HBKSEARCHDLG);
}

void close_book_search_dialog() {
    if (search_dialog.window.get() == nullptr)
        return;
    status_clear_message();
    // Drops words and groups together and puts the reader's position back to -1, so no hits
    // outlive the dialog.
    book_search = {};
    search_dialog.window.close();
}

} // namespace solvane
