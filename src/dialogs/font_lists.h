// The lists of tags, faces and sizes, and the font changes, that the font dialogs and the font bar share.
#pragma once

#include "core/files/record_strings.h"
#include "graphics/fonts/font_tag.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace solvane {

// The tags that the user can give to names.
inline constexpr std::array math_tags = {font_tag::variables, font_tag::constants, font_tag::user_1,
                                         font_tag::user_2,    font_tag::user_3,    font_tag::user_4,
                                         font_tag::user_5,    font_tag::user_6,    font_tag::user_7};

[[nodiscard]] std::vector<std::string> math_tag_names();

// An entry ends in a mark when only the screen, or only the printer, has that face or size.
[[nodiscard]] std::string face_entry(std::string_view face);
[[nodiscard]] std::string size_entry(std::string_view face, int points);
[[nodiscard]] std::vector<std::string> face_entries();
[[nodiscard]] std::vector<std::string> size_entries(std::string_view face);

// For an empty entry they give the values that mean "keep".
[[nodiscard]] std::string face_of_entry(std::string_view entry);
[[nodiscard]] int size_of_entry(std::string_view entry);

// Places in those lists; -1 for none. The nearest size is the first that is not smaller, else the largest.
[[nodiscard]] int math_tag_index(int tag);
[[nodiscard]] int face_index(std::string_view face);
[[nodiscard]] int nearest_size_index(std::string_view face, int points);
[[nodiscard]] int nearest_size(std::string_view face, int points);

// In a change of the selected text's font, this travels in place of the tag.
enum class vertical_position : int { superscript = -1, normal = 0, subscript = 1, keep = 99 };

// From the text editor's own measure.
[[nodiscard]] vertical_position vertical_position_of(int baseline_offset);

// A change of the selected text's font that changes nothing.
[[nodiscard]] font_style_record unchanged_font();

// The argument of the `define_fontstyle` that ends a series of them, and has the document redrawn.
inline constexpr std::string_view end_of_font_styles = "end_define_fontstyle";

} // namespace solvane
