// The instructions of RTF fields, which the reader does not show but looks into: the name of the field, and the
// letter that a symbol field stands for.

#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace solvane {

// A face is named in at most this many characters, in a font table as in a field.
inline constexpr std::size_t longest_face_name = 63;

// Whether the first word of the instruction, which names the field, is `name`, in either case. Every field's
// instruction is looked at, and most name none that is shown, so their other words are not read.
[[nodiscard]] bool field_is_named(std::string_view instruction, std::string_view name);

// A symbol field's instruction: "SYMBOL", the character's number, and switches, among them the face.
struct symbol_field {
    int number = 0;
    std::string face;     // `\f "Face"`; none for the font in force
    bool unicode = false; // `\u`: the number is Unicode's
};

// Nothing when the instruction is no symbol field, or its number is none of a character that can be shown.
[[nodiscard]] std::optional<symbol_field> symbol_field_of(std::string_view instruction);

} // namespace solvane
