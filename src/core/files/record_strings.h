// The texts in which settings travel, as command arguments and as settings records. Blanks inside
// a name are written as '^'.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace solvane {

[[nodiscard]] std::string encode_spaces(std::string_view text);
[[nodiscard]] std::string decode_spaces(std::string_view text);

// "fontID=3 name=User^1"
[[nodiscard]] std::string format_font_id_record(int tag, std::string_view name);
void apply_font_id_record(std::string_view text);

// A font tag's name (not its face), for display.
[[nodiscard]] std::string get_font_face_name(int tag);

struct font_style_record {
    int tag = 0;
    std::string face; // with its blanks
    int points = 0;
    int bold = 0; // each 0 or 1; 2 keeps the present value
    int italic = 0;
    int underline = 0;
};

// "fontID=1 family=Times^New^Roman points=10 bold=0 italic=0 underline=0". Only a complete record
// is parsed, and only one with a valid tag is applied.
[[nodiscard]] std::string format_font_style_record(const font_style_record& style);
[[nodiscard]] std::optional<font_style_record> parse_font_style_record(std::string_view text);
bool apply_font_style_record(std::string_view text);

// The current document's style for a tag.
[[nodiscard]] font_style_record get_font_style_decoded(int tag);

struct matrix_record {
    int rows = 0;
    int columns = 0;
};

// "resize 1 0" inserts (or, if negative, deletes) rows and columns; "create 3 3" makes a matrix.
[[nodiscard]] std::string format_resize_record(int rows, int columns);
[[nodiscard]] std::string format_create_record(int rows, int columns);
[[nodiscard]] std::optional<matrix_record> parse_resize_record(std::string_view text);
[[nodiscard]] std::optional<matrix_record> parse_create_record(std::string_view text);

// "U=1". A number that names no unit system is not parsed.
[[nodiscard]] std::string format_unit_system_record(int number);
[[nodiscard]] std::optional<int> parse_unit_system_record(std::string_view text);

[[nodiscard]] std::string format_dimension_names_record(std::string_view mass, std::string_view length,
                                                        std::string_view time, std::string_view charge,
                                                        std::string_view temperature);

} // namespace solvane
