// Text inside the program is Windows-1252; the desktop speaks Unicode. The platform layer converts at its edge, so
// few others need these.
#pragma once

#include <optional>
#include <string>
#include <string_view>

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

// Only the letters A to Z have a case here.
[[nodiscard]] bool same_ignoring_case(std::string_view a, std::string_view b);

} // namespace solvane::platform
