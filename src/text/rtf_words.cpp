// The table of every word that the reader takes, sorted by a key that a word's name gives at once.

#include "text/rtf_words.h"

#include "text/rtf_tokens.h"

#include <algorithm>
#include <array>
#include <utility>

namespace solvane {
namespace {

// The words that are taken one by one; the families of words in the header have their own tables.
struct single_word {
    std::string_view name;
    word_handler handler;
    with_number number;
};

constexpr single_word single_words[] = {
    {"pard", word_handler::numbering, with_number::any},
    {"ls", word_handler::numbering, with_number::any},
    {"ilvl", word_handler::numbering, with_number::any},
    {"chftn", word_handler::numbering, with_number::any},
    {"fet", word_handler::numbering, with_number::any},
    {"ftnstart", word_handler::numbering, with_number::any},
    {"aftnstart", word_handler::numbering, with_number::any},
    {"tab", word_handler::tab, with_number::absent},
    {"trowd", word_handler::table_start, with_number::absent},
    {"intbl", word_handler::table_start, with_number::absent},
    {"itap", word_handler::table_depth, with_number::present},
    {"cell", word_handler::cell, with_number::absent},
    {"nestcell", word_handler::nested_cell, with_number::absent},
    {"row", word_handler::row, with_number::absent},
    {"nestrow", word_handler::nested_row, with_number::absent},
    {"fldinst", word_handler::field_instruction, with_number::absent},
    {"plain", word_handler::plain, with_number::any},
    {"v", word_handler::hidden, with_number::any},
    {"deleted", word_handler::deleted, with_number::any},
    {"rtf", word_handler::version, with_number::any},
    {"ansicpg", word_handler::code_page, with_number::present},
    {"deff", word_handler::default_font, with_number::present},
    {"f", word_handler::font, with_number::present},
    {"u", word_handler::unicode_letter, with_number::present},
    {"uc", word_handler::stand_in_length, with_number::present},
    {"cs", word_handler::character_style, with_number::present},
    // The kinds of letters and their own properties, which `letter_kinds` reads.
    {"rtlch", word_handler::letter_kind, with_number::any},
    {"ltrch", word_handler::letter_kind, with_number::any},
    {"dbch", word_handler::letter_kind, with_number::any},
    {"loch", word_handler::letter_kind, with_number::any},
    {"hich", word_handler::letter_kind, with_number::any},
    {"ab", word_handler::letter_kind, with_number::any},
    {"ai", word_handler::letter_kind, with_number::any},
    {"af", word_handler::letter_kind, with_number::any},
    {"afs", word_handler::letter_kind, with_number::any},
};

// A word's length and first letters in one number, by which the reader finds it among those it takes without
// comparing names: a name that shares its key with one there is told apart by the whole name.
constexpr std::uint64_t key_of_word(std::string_view name) {
    constexpr std::size_t letters_in_key = 7;
    constexpr int bits_in_letter = 8;
    constexpr std::size_t longest_counted = 0xFF;
    std::uint64_t key = std::min(name.size(), longest_counted);
    for (std::size_t at = 0; at < letters_in_key; ++at)
        key = key << bits_in_letter | (at < name.size() ? static_cast<unsigned char>(name[at]) : 0U);
    return key;
}

constexpr std::string_view name_of_word(std::string_view name) {
    return name;
}

template <typename word>
constexpr std::string_view name_of_word(const word& entry) {
    return entry.name;
}

// Every word that the reader takes, in the order of their keys.
constexpr auto known_words = [] {
    std::array<known_word, std::size(paragraph_words) + std::size(single_words) + std::size(character_set_words) +
                               std::size(script_words) + std::size(symbol_words) + std::size(attribute_words) +
                               std::size(measure_words)>
        words{};
    std::size_t count = 0;
    const auto add = [&](const auto& table, word_handler handler, with_number number) {
        for (std::size_t index = 0; index < std::size(table); ++index) {
            const std::string_view name = name_of_word(table[index]);
            words.at(count++) = {key_of_word(name), name, handler, number, static_cast<std::uint8_t>(index)};
        }
    };
    add(paragraph_words, word_handler::paragraph_end, with_number::absent);
    for (const single_word& word : single_words)
        words.at(count++) = {key_of_word(word.name), word.name, word.handler, word.number, 0};
    add(character_set_words, word_handler::character_set, with_number::absent);
    add(script_words, word_handler::script, with_number::absent);
    add(symbol_words, word_handler::symbol, with_number::absent);
    add(attribute_words, word_handler::attribute, with_number::any); // off with 0
    add(measure_words, word_handler::measure, with_number::present);
    std::ranges::sort(words, {}, [](const known_word& word) { return std::pair{word.key, word.name}; });
    return words;
}();

// Each word has one handler, which decides alone what the word does.
static_assert(std::ranges::adjacent_find(known_words, [](const known_word& one, const known_word& next) {
                  return one.name == next.name;
              }) == std::end(known_words));

} // namespace

const known_word* find_known_word(std::string_view name) {
    const std::uint64_t key = key_of_word(name);
    for (auto word = std::ranges::lower_bound(known_words, key, {}, &known_word::key);
         word != std::end(known_words) && word->key == key; ++word) {
        if (word->name == name)
            return word;
    }
    return nullptr;
}

} // namespace solvane
