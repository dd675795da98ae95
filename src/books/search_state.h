// The search that the Search Book dialog shows and the `book_search` command moves through.

#pragma once

#include "books/search_index.h"

namespace solvane {

struct book_search_state {
    std::vector<search_word_entry> words;
    std::vector<hit_group> groups; // of the word that was searched for
    int group = -1;                // the one that the reader went to
    int hit = -1;                  // within it; -1 before the first Next Occurrence
};

inline book_search_state book_search;

// Reads the open book's dictionary, and says so when it cannot.
void load_search_word_list();

[[nodiscard]] int hbk_hit_count();
[[nodiscard]] bool has_next_hit();
[[nodiscard]] bool has_previous_hit();

} // namespace solvane
