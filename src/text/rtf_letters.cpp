// Bytes and Unicode letters of RTF as coded text.

#include "text/rtf_letters.h"

#include "platform/code_pages.h"
#include "platform/encoding.h"
#include "text/coded_text.h"
#include "text/font_state.h"

namespace solvane {
namespace {

// The face in which the text shows Greek letters and mathematical signs.
constexpr std::string_view greek_face = "Symbol";

// A byte below this is the same letter in every code page.
constexpr unsigned char first_upper_byte = 0x80;

// The character set of a font whose bytes are its face's own signs rather than a code page's letters.
constexpr int symbol_character_set = 2;
// The character set that stands for the document's own code page.
constexpr int default_character_set = 1;

// What the text can hold of a Unicode letter: Windows-1252, but none of the control characters.
std::optional<char> text_character(char32_t code) {
    constexpr char32_t first_control = 0x7F;
    constexpr char32_t last_control = 0x9F;
    if (code < U' ' || (first_control <= code && code <= last_control))
        return std::nullopt;
    return platform::from_unicode(code);
}

} // namespace

byte_reading reading_of_font(const rtf_font_entry* font, int document_code_page) {
    using kind = byte_reading::kind;
    if (font == nullptr)
        return {.code_page = document_code_page};
    if (font->character_set == symbol_character_set || platform::same_ignoring_case(font->face, greek_face))
        return {.how = kind::face_signs};
    if (font->code_page)
        return {.code_page = *font->code_page};
    if (!font->character_set || font->character_set == default_character_set)
        return {.code_page = document_code_page};
    if (const std::optional<int> page = platform::code_page_of_character_set(*font->character_set))
        return {.code_page = *page};
    return {.how = kind::unknown};
}

void append_font_byte(std::string& text, char byte, const byte_reading& reading, const face_indexer& index_of_face) {
    using kind = byte_reading::kind;
    if (static_cast<unsigned char>(byte) < first_upper_byte || reading.how == kind::face_signs ||
        (reading.how == kind::code_page && reading.code_page == platform::windows_code_page)) {
        append_coded_character(text, byte);
        return;
    }
    const std::optional<char32_t> letter =
        reading.how == kind::code_page ? platform::code_page_letter(reading.code_page, byte) : std::nullopt;
    if (!letter || !append_letter(text, *letter, index_of_face))
        text += unknown_letter;
}

bool append_letter(std::string& text, char32_t letter, const face_indexer& index_of_face) {
    const std::optional<char32_t> held = platform::nearest_held_letter(letter);
    if (!held)
        return false;
    if (const std::optional<char> character = text_character(*held)) {
        append_coded_character(text, *character);
    } else if (const std::optional<char> greek = platform::symbol_from_unicode(*held)) {
        text += '{' + rtf_code_string(rtf_code::face, index_of_face(greek_face));
        append_coded_character(text, *greek);
        text += '}';
    } else {
        return false;
    }
    return true;
}

} // namespace solvane
