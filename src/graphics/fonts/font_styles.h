// What each font tag looks like in the current document. Every document slot has a set of its own, kept here.
#pragma once

#include "graphics/fonts/font_tag.h"

#include <string>
#include <string_view>

namespace solvane {

class stream;

struct font_style {
    std::string name; // as shown to the user; may hold '^' for blanks when it came from a file
    std::string face;
    int points = 0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    int full_height = 0;    // negative character height, in document units
    int reduced_height = 0; // the same for exponents and subscripts
};

// Arguments that leave a property as it is.
inline constexpr std::string_view keep_face = "0";
inline constexpr int keep_points = 0;
inline constexpr int keep_attribute = 2;

// The font of a stretch of text, as the text regions and the font bar exchange it.
struct font_info_record {
    static constexpr std::string_view no_change = "no_change"; // as a face: keep
    static constexpr int no_position = 99;                     // as a position: keep, mixed or no selection

    std::string face;
    int face_index = 0;
    int points = keep_points;
    int bold = 0; // 0, 1 or keep_attribute, like the next two
    int italic = 0;
    int underline = 0;
    int position = 0; // 0 on the baseline, positive lowered, negative raised
};

// Gives every tag its default; called when a document slot is set up.
void reset_font_styles();

// Drops the styles and fonts of the current document.
void free_font_styles();

[[nodiscard]] const font_style& query_font_style(font_tag tag);

// Changes a tag. '^' in the face stands for a blank; an empty face or one that starts with '0' keeps the face,
// points below 1 keep the size, and an attribute other than 0 or 1 is kept.
void set_font_style(font_tag tag, std::string_view face, int points, int bold, int italic, int underline);

[[nodiscard]] const std::string& font_tag_name(font_tag tag);
void set_font_tag_name(font_tag tag, std::string_view name);

// The face that a tag has in a new document.
[[nodiscard]] std::string_view default_font_face(font_tag tag);

// Makes font_tag::text_selection (the only tag accepted) that font; whatever the record keeps comes from the Text tag.
void install_text_font_info(font_tag tag, const font_info_record& info);

// The tag for a name that an older file stored as a Greek variable: Variables when the two look alike, otherwise
// User 7, which is redefined to match.
font_tag make_greek_compatibility_tag();

// Whether the tag's face is not available at its size on a font_device.
[[nodiscard]] bool font_tag_missing_on_device(font_tag tag, int device);

// Asks whether to print although the printer lacks a standard font. True when printing is to be abandoned.
[[nodiscard]] bool warn_missing_printer_fonts(int device);

// Borrows the Symbols tag as the plain Variables face at the size of `tag`, and makes it the current font.
void push_plain_symbol_font(font_tag tag);

// Gives the Symbols tag back, and makes `tag` the current font.
void pop_symbol_font(font_tag tag);

// Makes the Symbols tag the Greek face at the size of `tag`, and with its attributes when asked.
void set_greek_symbol_font(font_tag tag, bool with_attributes);

// Chooses between the two sizes of the math tags.
void use_full_size_fonts();
void use_subscript_size_fonts();
[[nodiscard]] bool full_size_fonts_active();

// Writes the names and styles of the tags as settings lines, each after the prefix (".CMD " or nothing).
void write_font_style_records(stream& out, std::string_view prefix);

} // namespace solvane
