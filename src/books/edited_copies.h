// Where the edited copies of a book's sections are kept. Sections are named by the paths of their originals.
//
// A copy has its section's name with a "u" for the last letter. It lies beside the section, unless the settings name a
// folder for the book, the book's own folder is read-only, or the section lies outside that folder.

#pragma once

#include <optional>
#include <string>
#include <vector>

namespace solvane {

// Chooses the annotation folder of the book that has just been opened.
void set_annotation_dir();

// The path at which to write a section's copy. Nothing, after a message, when that would replace a file of the book.
[[nodiscard]] std::optional<std::string> to_edited_section_path(const std::string& section);

// Whether the path is that of one of the book's own files, which are never written.
[[nodiscard]] bool is_book_file(const std::string& path);

// The copy that exists.
[[nodiscard]] std::optional<std::string> find_edited_section(const std::string& section);
[[nodiscard]] bool edited_section_exists(const std::string& section);

// Deletes the copy, if there is one. False, after a message, when it is still there.
bool remove_edited_section(const std::string& section);

// The sections that have a copy.
[[nodiscard]] std::vector<std::string> edited_sections();
[[nodiscard]] bool book_has_edited_sections();

} // namespace solvane
