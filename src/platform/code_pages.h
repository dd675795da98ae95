// Other programs' documents and pictures write bytes in the code page of a font's character set. The text here
// holds Windows-1252 and what the face Symbol shows (Greek letters and signs), so their letters are read into
// Unicode first, by the C library's converters, and then given the nearest form that the text holds.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace solvane::platform {

// The code page of the text's own letters.
constexpr int windows_code_page = 1252;

// The code page whose letters a font of this character set shows, as RTF's `\fcharsetN` and a picture's fonts
// number them. None for the symbol set and for sets whose bytes are not a code page's letters; the default set
// (1) means the document's own code page, which only the document knows.
[[nodiscard]] std::optional<int> code_page_of_character_set(int character_set);

// Whether the C library reads this code page.
[[nodiscard]] bool is_known_code_page(int code_page);

// Whether some of the code page's letters take more than one byte.
[[nodiscard]] bool has_lead_bytes(int code_page);

// What bytes of a code page read as: one letter, the start of a letter that takes more bytes, or nothing, where the
// code page leaves them unused or is not known.
struct code_page_reading {
    enum class kind { letter, unfinished, unused };

    kind is = kind::unused;
    char32_t letter = U'\0';
};

// The most bytes that a letter of a code page takes.
constexpr std::size_t longest_code_page_letter = 4;

// Of one letter's bytes, its lead bytes first.
[[nodiscard]] code_page_reading read_code_page_letter(int code_page, std::string_view bytes);

// The letter that a byte shows alone; none for a lead byte, a byte that the code page leaves unused, and in a code
// page that is not known.
[[nodiscard]] std::optional<char32_t> code_page_letter(int code_page, char byte);

// Where a nearest form stands: in the line, or raised or lowered, as the superscript digits are.
enum class letter_place { on_line, raised, lowered };

// The nearest form that Windows-1252 or the face Symbol holds of a letter: held letters, nothing for a letter that
// has no form of its own (a format character such as the zero-width space), or the end of a line.
struct nearest_form {
    enum class kind { letters, nothing, line_end };

    kind is = kind::letters;
    std::u32string letters;
    letter_place place = letter_place::on_line;
};

// A held letter is its own nearest. Others come to it by Unicode's decompositions, compatibility ones included
// (the ligature fi is "fi", the mathematical italic x is "x", subscript two a lowered "2"); a space is a blank and
// a dash "-" where they are not held; a Latin letter with a stroke is that letter; a shape that lists put before
// their items is the bullet. None where there is no near form, and for a combining mark (see below).
[[nodiscard]] std::optional<nearest_form> nearest_held_form(char32_t letter);

// Whether the letter is a mark that joins the letter before it.
[[nodiscard]] bool is_combining_mark(char32_t letter);

// The letter that a letter and a combining mark after it make, as Unicode composes them; none where they make none.
[[nodiscard]] std::optional<char32_t> composed_letter(char32_t letter, char32_t mark);

} // namespace solvane::platform
