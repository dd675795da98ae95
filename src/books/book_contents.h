// The open book: where it lies, its entries in reading order, and the paths of its section files.

#pragma once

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

// The contents file's name without its extension; empty when no book is open.
[[nodiscard]] const std::string& get_book_name();

// The path of a file of the open book: in its section folder, else in a folder of its path list.
[[nodiscard]] std::optional<std::string> find_section_file(std::string_view name);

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
