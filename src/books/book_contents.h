// The open book: where it lies, its entries in reading order, and the paths of its section files.

#pragma once

#include "books/contents_file.h"

#include <optional>
#include <string>
#include <string_view>

namespace solvane {

// The folder that holds the books, with a separator at its end.
[[nodiscard]] std::string get_book_dir();

// An empty `folder` restores the default, "handbook" in the program's folder.
void set_book_dir(std::string_view folder);

// Takes the book directory from the private INI file. True when that names one.
bool read_book_directory_setting();

// Makes a book the open one, and its folder the book directory. `contents_path` is a full path.
void set_open_book(const std::string& contents_path, book_contents contents);

[[nodiscard]] const book_contents& open_book_contents();

// The folder of the open book's sections, which has the book's name.
[[nodiscard]] const std::string& section_folder();

// Entries count from 0. Null for a number that the book does not have.
[[nodiscard]] const book_entry* nth_book_entry(int number);

// The entry from which Previous, Next and the caption start.
[[nodiscard]] int current_book_entry();
void set_current_book_entry(int number);

// The contents file's name without its extension; empty when no book is open.
[[nodiscard]] const std::string& get_book_name();

// The path of a file of the open book: in its section folder, else in a folder of its path list. A book without
// such a list gives a missing file's name as it is, for the message of whoever fails to open it.
[[nodiscard]] std::optional<std::string> find_section_file(std::string_view name);

// The file of a topic or, for a name that is none, the file of that name in the section folder.
[[nodiscard]] std::optional<std::string> topic_or_file_path(std::string_view name);

// The file of the current entry.
[[nodiscard]] std::optional<std::string> current_section_file_path();

// These make another entry the current one and give its file; nothing when there is no such entry.
std::optional<std::string> next_section_path();
std::optional<std::string> previous_section_path();
std::optional<std::string> find_topic_path(std::string_view name);
std::optional<std::string> splash_section_path();
std::optional<std::string> contents_section_path();
std::optional<std::string> index_section_path();

} // namespace solvane
