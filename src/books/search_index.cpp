// The dictionary and the references of a book.

#include "books/search_index.h"

#include "core/base/stream.h"
#include "core/base/text.h"

#include <cstdint>

namespace solvane {
namespace {

// Turns the lines of a dictionary into word entries, and a word's stretch of the references into
// hits grouped by section. The hit count and offset that the first step reads tell the second
// where to look. A hit takes four bytes: a section, then a region, two bytes each.
constexpr std::size_t hit_size = 4;

// "x[E]" is listed as "x  [Eq]". A word that is nothing but the mark stays as it is.
std::string listed_form(std::string_view word) {
    if (word.size() > equation_word_mark.size() && word.ends_with(equation_word_mark))
        return std::string(word.substr(0, word.size() - equation_word_mark.size())) + "  [Eq]";
    return std::string(word);
}

// "word,hits,offset"
std::optional<search_word_entry> scan_word_line(std::string_view line) {
    // "alpha,3,120" gives the word alpha with 3 hits from byte 120. An empty word, a count below 1
    // or a missing offset yields nothing.
    const std::size_t comma = line.find(',');
    if (comma == 0 || comma == std::string_view::npos)
        return std::nullopt;
    text_scanner numbers(line.substr(comma + 1));
    const int hit_count = numbers.integer().value_or(0);
    const std::optional<long long> offset = numbers.literal(",") ? numbers.long_integer() : std::nullopt;
    if (hit_count < 1 || !offset)
        return std::nullopt;
    return search_word_entry{listed_form(line.substr(0, comma)), hit_count, *offset};
}

// The bytes FE FF give -2. Going through unsigned char keeps a low byte of 80 or more from
// spreading its sign over the high byte.
int signed_word(std::string_view low_byte_first) {
    const auto byte = [&](int index) { return static_cast<unsigned char>(low_byte_first[index]); };
    return static_cast<std::int16_t>(byte(0) | byte(1) << 8);
}

} // namespace

std::optional<std::vector<search_word_entry>> hbk_load_word_list(stream& dictionary) {
    std::vector<search_word_entry> words;
    std::string line;
    record_status status = record_status::read;
    // Lines that do not scan are skipped and not counted. At 6000 words the loop stops before
    // another read, so the status is still `read` and the result is nothing, just as after a
    // failed read.
    while (words.size() <= most_search_words && (status = read_record(dictionary, line)) == record_status::read) {
        if (std::optional<search_word_entry> word = scan_word_line(line))
            words.push_back(std::move(*word));
    }
    if (status != record_status::end)
        return std::nullopt;
    return words;
}

std::vector<hit_group> hbk_load_references(std::string_view references, const search_word_entry& word) {
    std::vector<hit_group> groups;
    // An offset past the end would make substr throw. One exactly at the end gives no hits.
    if (word.offset < 0 || word.offset > std::ssize(references))
        return groups;
    std::string_view hits = references.substr(word.offset, word.hit_count * hit_size);
    for (; hits.size() >= hit_size; hits.remove_prefix(hit_size)) {
        const int section = signed_word(hits);
        // Neighbouring hits share a group: sections 2, 2, 3 give two groups. A section that
        // returns later starts a new one.
        if (groups.empty() || groups.back().section != section)
            groups.push_back({section});
        groups.back().regions.push_back(signed_word(hits.substr(hit_size / 2)));
    }
    return groups;
}

} // namespace solvane
