// The section in the book window: loading one, placing its view, and the window's caption.

#pragma once

#include <optional>
#include <string>

namespace solvane {

// The top of the section, unless one of these is given.
struct section_place {
    std::optional<int> top_row;
    int author_region = 0; // counts from 1
};

enum class section_version {
    latest, // from the cache, else the edited copy, else the original
    original,
    edited_copy,
};

// Loads the section of the current entry, whose original is at `path`. Unsaved edits of the section that was shown are
// the caller's to cache first.
void show_section(const std::string& path, section_place place = {}, section_version version = section_version::latest);

// Moves the view of the section that is shown.
void move_section_view(section_place place);

// The section in the book window, by the path of its original; empty when there is none.
[[nodiscard]] const std::string& current_section_path();
[[nodiscard]] const std::string& current_section_title();
void clear_current_section();

[[nodiscard]] std::string book_window_caption();

} // namespace solvane
