// The open book and its files.

#include "books/book_contents.h"

#include "core/base/paths.h"
#include "platform/profile.h"
#include "shell/services.h"

namespace solvane {
namespace {

// Holds the state of the one open book and turns entry numbers, topics and file names into paths.
// set_open_book replaces that state and starts again at entry 0. The functions that move through
// the book end in go_to_entry, which makes the entry current and then looks for its file, first in
// the section folder and then along the path list.
struct open_book_state {
    std::string directory; // empty for the default
    std::string name;
    std::string section_folder;
    book_contents contents;
    int current_entry = 0;
};

open_book_state book;

std::optional<std::string> go_to_entry(std::optional<int> number) {
    if (!number || nth_book_entry(*number) == nullptr)
        return std::nullopt;
    // The entry becomes current before its file is looked for, so a result of nothing can also
    // mean that the position moved but the file was not found.
    book.current_entry = *number;
    return current_section_file_path();
}

std::optional<std::string> step_to_section(int step) {
    // Skipped entries are passed over in the direction of travel: from entry 3 with step 1, a
    // skipped entry 4 leads to entry 5. Past either end the entry is null, which stops the loop
    // and makes go_to_entry refuse the number, so the position stays.
    int number = book.current_entry + step;
    while (nth_book_entry(number) != nullptr && nth_book_entry(number)->skip)
        number += step;
    return go_to_entry(number);
}

std::optional<std::string> find_on_path_list(std::string_view name) {
    const std::string book_folder = platform::directory_of(book.section_folder);
    for (const std::string& folder : book.contents.path_list) {
        // Both bases are tried for one listed folder before the next folder has its turn, so the
        // list's order outweighs the choice of base.
        for (const std::string& base : {book_folder, book.section_folder}) {
            if (const std::optional<std::string> path = platform::find_file(join_path(folder, name), base))
                return platform::full_path_of_file(*path);
        }
    }
    return std::nullopt;
}

std::optional<std::string> find_in_section_folder(std::string_view name) {
    const std::optional<std::string> path = platform::find_file(name, book.section_folder);
    return path ? std::optional(platform::full_path_of_file(*path)) : std::nullopt;
}

} // namespace

std::string get_book_dir() {
    const std::string folder = book.directory.empty() ? get_program_dir() + "handbook" : book.directory;
    // A folder that cannot be found is returned as it was spelled, so the result does not prove
    // that the folder exists.
    return ensure_trailing_separator(platform::find_directory(folder).value_or(folder));
}

void set_book_dir(std::string_view folder) {
    // The empty string is the mark for the default and must stay empty; get_book_dir works the
    // default out at each call.
    book.directory = folder.empty() ? std::string() : platform::full_path_of_file(folder);
}

bool read_book_directory_setting() {
    const std::string folder = platform::profile(get_ini_path()).text("Handbooks", "Handbook-Path");
    set_book_dir(folder.empty() ? folder : platform::find_directory(folder).value_or(folder));
    return !folder.empty();
}

void set_open_book(const std::string& contents_path, book_contents contents) {
    book.directory = platform::directory_of(contents_path);
    book.name = platform::with_extension(platform::file_name_of(contents_path), {});
    // Needs the directory and the name set just above. If the folder is not found, its expected
    // path is kept.
    book.section_folder =
        platform::find_directory(book.name, book.directory).value_or(join_path(book.directory, book.name));
    book.contents = std::move(contents);
    book.current_entry = 0;
}

const book_contents& open_book_contents() {
    return book.contents;
}

const std::string& section_folder() {
    return book.section_folder;
}

// The pointer leads into book.contents, so it must not be kept across set_open_book.
const book_entry* nth_book_entry(int number) {
    return number >= 0 && number < std::ssize(book.contents.entries) ? &book.contents.entries[number] : nullptr;
}

int current_book_entry() {
    return book.current_entry;
}

void set_current_book_entry(int number) {
    book.current_entry = number;
}

const std::string& get_book_name() {
    return book.name;
}

std::optional<std::string> find_section_file(std::string_view name) {
    if (std::optional<std::string> path = find_in_section_folder(name))
        return path;
    if (book.contents.path_list.empty())
        return std::string(name);
    return find_on_path_list(name);
}

std::optional<std::string> topic_or_file_path(std::string_view name) {
    // A topic wins over a file of the same name. Unlike find_topic_path, this leaves the current
    // entry alone.
    if (const std::optional<int> number = book.contents.topics.topic_entry(name))
        return find_section_file(nth_book_entry(*number)->file);
    return find_in_section_folder(name);
}

std::optional<std::string> current_section_file_path() {
    const book_entry* entry = nth_book_entry(book.current_entry);
    return entry != nullptr ? find_section_file(entry->file) : std::nullopt;
}

std::optional<std::string> next_section_path() {
    return step_to_section(1);
}

std::optional<std::string> previous_section_path() {
    return step_to_section(-1);
}

std::optional<std::string> find_topic_path(std::string_view name) {
    return go_to_entry(book.contents.topics.topic_entry(name));
}

std::optional<std::string> splash_section_path() {
    return find_topic_path("SPLASH");
}

std::optional<std::string> contents_section_path() {
    return go_to_entry(book.contents.topics.topic_entry("TOC").value_or(0));
}

std::optional<std::string> index_section_path() {
    // The last entry stands in for a missing INDX topic. In a book without entries this is -1,
    // which go_to_entry refuses.
    const int last = static_cast<int>(book.contents.entries.size()) - 1;
    return go_to_entry(book.contents.topics.topic_entry("INDX").value_or(last));
}

} // namespace solvane
