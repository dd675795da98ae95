// Opening and closing books.

#include "books/book_window.h"

#include "books/book_contents.h"
#include "books/book_search.h"
#include "books/edited_copies.h"
#include "books/edited_sections.h"
#include "books/navigation.h"
#include "books/section_cache.h"
#include "books/section_view.h"
#include "core/base/messages.h"
#include "core/base/paths.h"
#include "core/base/status_bar.h"
#include "core/base/stream.h"
#include "core/base/text.h"
#include "core/commands/command_queue.h"
#include "core/documents/document.h"
#include "core/documents/document_windows.h"
#include "shell/services.h"

namespace solvane {
namespace {

// Any extension of three letters gives way to ours.
std::optional<std::string> find_contents_file(std::string_view path) {
    const path_parts parts = split_path(path);
    const bool has_extension = platform::extension_of(parts.name).size() == contents_extension.size();
    const std::string name = has_extension ? platform::with_extension(parts.name, {}) : parts.name;
    const std::string folder = parts.directory.empty() ? get_book_dir() : parts.directory;
    return platform::find_file(folder + name + std::string(contents_extension));
}

void forget_reading_state() {
    clear_section_cache();
    clear_history();
    clear_current_section();
    close_book_search_dialog();
    set_annotate_book(false, false);
    set_viewing_edited_section(false);
}

struct readable_book {
    std::string path;
    book_contents contents;
};

std::optional<readable_book> read_book(std::string_view path) {
    const std::optional<std::string> found = find_contents_file(path);
    std::optional<stream> file = found ? open_input_file(*found) : std::nullopt;
    if (!file) {
        show_error_message(message::cannot_open_book_contents);
        return std::nullopt;
    }
    std::optional<book_contents> contents = read_book_contents(*file);
    if (!contents) {
        show_warning(message::obsolete_book_format);
        return std::nullopt;
    }
    return readable_book{platform::full_path_of_file(*found), std::move(*contents)};
}

void load_book(readable_book book) {
    forget_reading_state();
    set_open_book(book.path, std::move(book.contents));
    set_annotation_dir();
    set_annotate_book(true, false);
}

// Creates the book window, or brings the one there is to the front. False when there is no room for another window.
bool open_book_window(std::string_view caption) {
    if (get_book_window() == no_document) {
        const int companion = current_document();
        if (create_book_window(caption) == nullptr) {
            show_error_message(message::cannot_open_another_window);
            return false;
        }
        if (document_in_use(companion))
            make_companion(companion);
    }
    activate_document_window(*document_window(get_book_window()));
    return true;
}

// Empty for a book without entries.
std::string get_start_section_path() {
    if (const std::optional<std::string> splash = splash_section_path())
        return *splash;
    return contents_section_path().value_or("");
}

// What the menus and the palette ask for runs as an engine command, after which the crosshair and the status bar are
// brought up to date. A book is opened from outside, so an empty command does that here.
void finish_opening() {
    post_command(command_code::book_noop);
    if (book_has_edited_sections())
        status_show_message(message::edited_book);
}

// A section's topic is usually its name up to the first point; one without a topic goes by its file's name.
// False when the book has no such section, or its file is missing.
bool go_to_section_file(const std::string& name) {
    const topic_table& topics = open_book_contents().topics;
    const std::string stem = name.substr(0, name.find('.'));
    const std::string& topic = topics.topic_entry(stem) ? stem : name;
    status_clear_message();
    go_to_topic(topic);
    post_command(command_code::book_noop);
    return topics.topic_entry(topic) && platform::find_file(current_section_file_path().value_or(""));
}

} // namespace

bool open_book_file(std::string_view path) {
    if (path.empty())
        return false;
    const bool has_edits = get_book_window() != no_document && book_edits_pending() && annotate_book_enabled();
    if (has_edits && !save_book_edits_on_close(ask_save_annotations()))
        return false;
    // The open book stays whole until the new one is known to be good.
    std::optional<readable_book> book = read_book(path);
    if (!book || !open_book_window(book->contents.title))
        return false;
    load_book(std::move(*book));
    show_section(get_start_section_path());
    finish_opening();
    return true;
}

bool open_book_path(std::string_view path) {
    if (path.empty() || ends_with_ignoring_case(path, contents_extension))
        return open_book_file(path);
    const std::string section = platform::full_path_of_file(platform::find_file(path).value_or(std::string(path)));
    return open_book_file(platform::directory_of(section) + std::string(contents_extension)) &&
           go_to_section_file(platform::file_name_of(section));
}

int get_book_window() {
    return find_doc_of_kind_1();
}

void close_book_window() {
    hide_book_buttons();
    forget_reading_state();
}

} // namespace solvane
