// What the letters of another program's RTF become in coded text. Bytes are letters of the code page that their
// font's character set names; the text holds Windows-1252 and, in the face Symbol, Greek letters and signs, so a
// letter outside them takes the nearest form that they hold.

#pragma once

#include "text/rtf_reader.h"

#include <optional>
#include <string>

namespace solvane {

// A font of the document's font table.
struct rtf_font_entry {
    std::string face;
    std::optional<int> character_set; // `\fcharsetN`
    std::optional<int> code_page;     // `\cpgN`
};

// How the bytes above 0x7F of a font are read: in a code page, as the face's own signs, or not at all where its
// character set names a code page that is not known here.
struct byte_reading {
    enum class kind { code_page, face_signs, unknown };

    kind how = kind::code_page;
    int code_page = 0;
};

// Of a font, or of text in no declared font (null).
[[nodiscard]] byte_reading reading_of_font(const rtf_font_entry* font, int document_code_page);

// Appends a byte of text read so. The text's own code page keeps every byte as it is; a letter that the text holds
// in no form becomes a question mark.
void append_font_byte(std::string& text, char byte, const byte_reading& reading, const face_indexer& index_of_face);

// Appends a letter, or else its nearest form that the text holds. False, with nothing appended, where there is none.
[[nodiscard]] bool append_letter(std::string& text, char32_t letter, const face_indexer& index_of_face);

// What stands for a letter that the text has no form of.
inline constexpr char unknown_letter = '?';

} // namespace solvane
