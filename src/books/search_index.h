// Reads a book's prepared word index: the dictionary (".dct") and the references (".rfs"). The formats are described in
// docs/book-format.md.

#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace solvane {

class stream;

inline constexpr std::string_view dictionary_extension = ".dct";
inline constexpr std::string_view references_extension = ".rfs";
inline constexpr std::string_view equation_word_mark = "[E]";
inline constexpr std::size_t most_search_words = 5999;

struct search_word_entry {
    std::string word; // as it is listed
    int hit_count = 0;
    long long offset = 0; // of its first hit in the references
};

// Nothing when the dictionary cannot be read to its end, or has too many words.
[[nodiscard]] std::optional<std::vector<search_word_entry>> hbk_load_word_list(stream& dictionary);

// The hits of a word in one section.
struct hit_group {
    int section = 0;          // the number of its entry in the contents, from 0
    std::vector<int> regions; // among the author's regions, from 1
};

// As many of the word's hits as the references hold.
[[nodiscard]] std::vector<hit_group> hbk_load_references(std::string_view references, const search_word_entry& word);

} // namespace solvane
