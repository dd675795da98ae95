// Text inside the program is Windows-1252; the desktop speaks Unicode. The platform layer converts at its edge, so
// few others need these.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace solvane::platform {

[[nodiscard]] char32_t to_unicode(char character);
[[nodiscard]] std::optional<char> from_unicode(char32_t code);

// What a character of the face "Symbol" shows: 'a' is alpha.
[[nodiscard]] char32_t symbol_to_unicode(char character);
// The character of the face "Symbol" that shows a code, where one does.
[[nodiscard]] std::optional<char> symbol_from_unicode(char32_t code);

// Whether the face draws its bytes as signs of its own that are known here (Wingdings), and what a byte shows in
// it: a sign, or none where the face's sign is not known. A blank is a blank.
[[nodiscard]] bool has_known_signs(std::string_view face);
[[nodiscard]] std::optional<char32_t> face_sign_to_unicode(std::string_view face, char byte);

[[nodiscard]] std::string to_utf8(std::string_view text);

// The first letter of UTF-8 text that is not empty, and how many bytes it takes; a byte that begins no letter is read
// as Windows-1252, as `from_utf8` keeps it.
struct utf8_letter {
    char32_t letter;
    std::size_t length;
};
[[nodiscard]] utf8_letter first_utf8_letter(std::string_view utf8);
// A character that Windows-1252 lacks becomes '?'; a byte that is not part of valid UTF-8 is kept.
[[nodiscard]] std::string from_utf8(std::string_view utf8);

// UTF-8 for captions, labels and messages, which may quote a path: what is valid UTF-8 already is kept, and every
// other byte is read as Windows-1252.
[[nodiscard]] std::string to_display_text(std::string_view text);

// The letters of Windows-1252 and their cases: the one fold of case that every comparison ignoring case makes. A
// capital is A to Z, À to Þ but for ×, or one of Š Œ Ž Ÿ, and it folds to its own small letter.
namespace letter_cases {
// À to Þ lie as far from their small letters as A to Z do; × among them, like ÷ among the small letters, is a sign.
inline constexpr unsigned first_accented_capital = 0xC0;
inline constexpr unsigned last_accented_capital = 0xDE;
inline constexpr unsigned multiplication_sign = 0xD7;
inline constexpr unsigned capital_to_small = 'a' - 'A';
// The capitals that Latin-1 lacks, with their small letters: Š š, Œ œ, Ž ž, Ÿ ÿ; and the letters with no capital:
// ƒ ª µ º ß.
inline constexpr std::pair<char, char> added_capitals[] = {
    {'\x8A', '\x9A'}, {'\x8C', '\x9C'}, {'\x8E', '\x9E'}, {'\x9F', '\xFF'}};
inline constexpr std::string_view caseless_letters = "\x83\xAA\xB5\xBA\xDF";

[[nodiscard]] constexpr bool is_regular_capital(unsigned code) {
    return (code >= 'A' && code <= 'Z') ||
           (code >= first_accented_capital && code <= last_accented_capital && code != multiplication_sign);
}
} // namespace letter_cases

[[nodiscard]] constexpr char small_letter_of(char letter) {
    using namespace letter_cases;
    const unsigned code = static_cast<unsigned char>(letter);
    if (is_regular_capital(code))
        return static_cast<char>(code + capital_to_small);
    for (const auto& [capital, small] : added_capitals) {
        if (letter == capital)
            return small;
    }
    return letter;
}

[[nodiscard]] constexpr char capital_letter_of(char letter) {
    using namespace letter_cases;
    const unsigned code = static_cast<unsigned char>(letter);
    if (code >= capital_to_small && is_regular_capital(code - capital_to_small))
        return static_cast<char>(code - capital_to_small);
    for (const auto& [capital, small] : added_capitals) {
        if (letter == small)
            return capital;
    }
    return letter;
}

[[nodiscard]] constexpr bool is_code_page_letter(char letter) {
    return small_letter_of(letter) != letter || capital_letter_of(letter) != letter ||
           letter_cases::caseless_letters.find(letter) != std::string_view::npos;
}

[[nodiscard]] bool same_ignoring_case(std::string_view a, std::string_view b);

// Text that a file written elsewhere, a path or the desktop gives is Windows-1252 or UTF-8, and seldom says which:
// a book's contents and links, the host's names of files, settings. A text that is UTF-8 as a whole is read as UTF-8,
// and any other as Windows-1252, byte by byte; so the bytes of one UTF-8 letter are never taken for letters, and a
// Windows-1252 text whose accented capital happens to stand before a sign such as "…" is not read as another letter.
// A letter that Windows-1252 has takes the cases that it has there, whichever encoding spells it, and any other
// letter takes Unicode's: so each letter meets its own capital and no other letter, in either encoding.
enum class text_encoding { windows_1252, utf8 };
// Whether every byte of 128 or more stands in a letter of UTF-8; so too for ASCII alone, which reads the same in both.
[[nodiscard]] bool is_utf8(std::string_view text);
[[nodiscard]] text_encoding encoding_of(std::string_view text);

// Each letter of the text in its small form, as comparisons ignoring case take it: in the encoding given, as a file
// that is in one encoding as a whole says, or else in the text's own.
[[nodiscard]] std::u32string folded_letters(std::string_view text, text_encoding encoding);
[[nodiscard]] std::u32string folded_letters(std::string_view text);
// Each text read in its own encoding.
[[nodiscard]] bool same_text_ignoring_case(std::string_view a, std::string_view b);
[[nodiscard]] bool starts_with_text_ignoring_case(std::string_view text, std::string_view prefix);
// The same for names of files and of settings, which the host spells in bytes of its own, UTF-8 on most.
[[nodiscard]] bool same_name_ignoring_case(std::string_view a, std::string_view b);
// The word with its first letter a capital, in the form that begins a word of a title, and its other letters small.
// Each letter stays in the encoding given, which is the title's as a whole.
[[nodiscard]] std::string title_cased_word(std::string_view word, text_encoding encoding);

// Unicode's own cases, for the letters that Windows-1252 lacks: the small letter as comparisons ignoring case take it,
// the small letter, and the capital that begins a word of a title. A code that is no letter is its own.
[[nodiscard]] char32_t unicode_folded_letter(char32_t letter);
[[nodiscard]] char32_t unicode_small_letter(char32_t letter);
[[nodiscard]] char32_t unicode_title_letter(char32_t letter);

} // namespace solvane::platform
