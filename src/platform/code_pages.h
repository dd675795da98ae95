// Other programs' documents and pictures write bytes in the code page of a font's character set. The text here
// holds Windows-1252 and what the face Symbol shows (Greek letters and signs), so their letters are read into
// Unicode first and then given the nearest form that the text holds.
#pragma once

#include <optional>

namespace solvane::platform {

// The code page of the text's own letters.
constexpr int windows_code_page = 1252;

// The code page whose letters a font of this character set shows, as RTF's `\fcharsetN` and a picture's fonts
// number them. None for the symbol set and for sets whose bytes are not a code page's letters; the default set
// (1) means the document's own code page, which only the document knows.
[[nodiscard]] std::optional<int> code_page_of_character_set(int character_set);

// The letter that a byte shows in a code page. A code page that is not known reads as Windows-1252; a byte that
// the code page leaves unused gives none.
[[nodiscard]] std::optional<char32_t> code_page_letter(int code_page, char byte);

// Of a letter that neither Windows-1252 nor the face Symbol holds, the nearest that one of them does: a blank for
// any space; "-", the en dash or the em dash for other hyphens and dashes; the letter itself without the marks
// that the text lacks, for Latin and Greek; the Greek letters for the increment and ohm signs. None where there
// is no near form. A letter that is held is its own nearest.
[[nodiscard]] std::optional<char32_t> nearest_held_letter(char32_t letter);

} // namespace solvane::platform
