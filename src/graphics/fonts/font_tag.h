// The seventeen named font styles in which everything on a worksheet is drawn. The numbers are stored in files.
#pragma once

#include <optional>

namespace solvane {

enum class font_tag : int {
    variables = 0,
    constants = 1,
    text = 2,
    greek_variables = 3,
    user_1 = 4,
    user_2 = 5,
    user_3 = 6,
    user_4 = 7,
    user_5 = 8,
    user_6 = 9,
    user_7 = 10,
    symbols = 11,
    text_selection = 12,
    undefined = 13,
    header = 14,
    footer = 15,
    rotated = 16,
};

inline constexpr int font_tag_count = 17;

[[nodiscard]] constexpr int font_tag_number(font_tag tag) {
    return static_cast<int>(tag);
}

// The tag with a number read from a file or a command; nothing when there is no such tag.
[[nodiscard]] constexpr std::optional<font_tag> font_tag_from_number(int number) {
    if (number < 0 || number >= font_tag_count)
        return std::nullopt;
    return static_cast<font_tag>(number);
}

// Whether the tag has a second, smaller size for exponents and subscripts.
[[nodiscard]] constexpr bool has_reduced_size(font_tag tag) {
    return tag <= font_tag::symbols;
}

} // namespace solvane
