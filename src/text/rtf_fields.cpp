// The instructions of RTF fields.

#include "text/rtf_fields.h"

#include "platform/encoding.h"

#include <algorithm>
#include <charconv>
#include <utility>
#include <vector>

namespace solvane {
namespace {

// Splits a field's instruction into words and reads from them the field's name and, for a symbol
// field, its character number, face and Unicode switch. The name test comes first and usually
// looks at the first word alone, so that the full split, which copies each word, is left to
// instructions that need it.
constexpr std::string_view symbol_field_name = "SYMBOL";
constexpr int first_symbol = ' '; // below are control characters
constexpr int largest_letter = 0x10FFFF;

// The words of an instruction; a word in quotes may hold blanks.
std::vector<std::string> field_words(std::string_view instruction) {
    std::vector<std::string> words;
    std::string word;
    bool quoted = false;
    bool in_word = false;
    for (const char character : instruction) {
        if (character == '"') {
            quoted = !quoted;
            // Set at the quote itself, so that an empty pair of quotes still gives a word, an
            // empty one.
            in_word = true;
        } else if (!quoted && (character == ' ' || character == '\t')) {
            if (in_word)
                words.push_back(std::exchange(word, {}));
            in_word = false;
        } else {
            word += character;
            in_word = true;
        }
    }
    // The last word has no blank after it; a quote left open runs to the end and is kept too.
    if (in_word)
        words.push_back(word);
    return words;
}

// A decimal number, or a hexadecimal one after "0x".
std::optional<int> field_number(std::string_view word) {
    constexpr int decimal = 10;
    constexpr int hexadecimal = 16;
    constexpr std::string_view hexadecimal_mark = "0x";
    const bool hex = word.starts_with(hexadecimal_mark) || word.starts_with("0X");
    if (hex)
        word.remove_prefix(hexadecimal_mark.size());
    int number = 0;
    const auto [end, error] =
        std::from_chars(word.data(), word.data() + word.size(), number, hex ? hexadecimal : decimal);
    // The whole word must be the number: "12x" stops early, "0x" alone has no digits, and a value
    // too large for int is an error.
    if (error != std::errc() || end != word.data() + word.size() || number < 0)
        return std::nullopt;
    return number;
}

} // namespace

bool field_is_named(std::string_view instruction, std::string_view name) {
    // An empty or blank instruction gives npos, which substr would throw on; the minimum makes it
    // an empty first word.
    const std::size_t from = std::min(instruction.find_first_not_of(" \t"), instruction.size());
    const std::string_view first = instruction.substr(from, instruction.find_first_of(" \t", from) - from);
    // Quotes may hold blanks or stand inside the name, so `SYM"BOL"` is compared only after the
    // split has removed them.
    if (first.find('"') != std::string_view::npos) {
        const std::vector<std::string> words = field_words(instruction);
        return !words.empty() && platform::same_ignoring_case(words.front(), name);
    }
    return platform::same_ignoring_case(first, name);
}

std::optional<symbol_field> symbol_field_of(std::string_view instruction) {
    if (!field_is_named(instruction, symbol_field_name))
        return std::nullopt;
    const std::vector<std::string> words = field_words(instruction);
    if (words.size() < 2 || !platform::same_ignoring_case(words[0], symbol_field_name))
        return std::nullopt;
    const std::optional<int> number = field_number(words[1]);
    if (!number || *number < first_symbol || *number > largest_letter)
        return std::nullopt;
    symbol_field field{.number = *number};
    for (std::size_t at = 2; at < words.size(); ++at) {
        if (platform::same_ignoring_case(words[at], "\\u"))
            field.unicode = true;
        else if (platform::same_ignoring_case(words[at], "\\f") && at + 1 < words.size())
            field.face = words[++at].substr(0, longest_face_name);
    }
    return field;
}

} // namespace solvane
