// The section cache: the edited sections that the reader has left without saving them, oldest first.

#pragma once

#include <string>
#include <vector>

namespace solvane {

struct section_cache_entry {
    std::string path; // of the original
    std::string title;
    std::string worksheet;       // the section as a file would hold it
    bool viewing_edited = false; // the edits were made to the edited copy
};

[[nodiscard]] const std::vector<section_cache_entry>& section_cache();

// Null when the section is not there. Valid until the cache changes.
[[nodiscard]] const section_cache_entry* find_cached_section(const std::string& path);

// A section stored again leaves its old place and becomes the newest.
void store_section_in_cache(section_cache_entry entry);

// Writes the entry's edited copy. False, after a message, when that failed.
[[nodiscard]] bool write_cached_section(const section_cache_entry& entry);

void drop_cache_entry(const std::string& path);
void clear_section_cache();

} // namespace solvane
