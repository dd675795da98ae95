// The texts in which settings travel.

#include "core/files/record_strings.h"

#include "core/base/messages.h"
#include "core/base/text.h"
#include "graphics/fonts/font_styles.h"

#include <array>
#include <utility>

namespace solvane {
namespace {

// Turns settings into one-line texts and back: font tags, font styles, matrix sizes, the unit
// system and dimension names. The parsers walk a text_scanner through labels in a fixed order and
// give nullopt when a label or number is missing. The apply functions go one step further, check
// the font tag and then change the font settings. Names are encoded on the way out so that a name
// with blanks is still a single word to the scanner.
constexpr char blank_mark = '^';
constexpr int unit_system_count = 4;

std::optional<int> labelled_integer(text_scanner& fields, std::string_view label) {
    return fields.literal(label) ? fields.integer() : std::nullopt;
}

// Both numbers must be there, but their range is left to the caller: "resize -2 1" gives rows -2
// and columns 1. Text after the second number is not looked at.
std::optional<matrix_record> parse_matrix_record(std::string_view text, std::string_view keyword) {
    text_scanner fields(text);
    const std::optional<int> rows = labelled_integer(fields, keyword);
    const std::optional<int> columns = fields.integer();
    if (!rows || !columns)
        return std::nullopt;
    return matrix_record{*rows, *columns};
}

} // namespace

std::string encode_spaces(std::string_view text) {
    return replace_char(text, ' ', blank_mark);
}

std::string decode_spaces(std::string_view text) {
    return replace_char(text, blank_mark, ' ');
}

std::string format_font_id_record(int tag, std::string_view name) {
    return format_text("fontID=%d name=%s", tag, encode_spaces(name).c_str());
}

void apply_font_id_record(std::string_view text) {
    text_scanner fields(text);
    // A missing label or number becomes -1, so that it fails in the same check as an unknown tag;
    // this relies on -1 naming no tag.
    const std::optional<font_tag> tag = font_tag_from_number(labelled_integer(fields, "fontID=").value_or(-1));
    // A record that stops after "name=" changes nothing. The word is handed on still encoded;
    // get_font_face_name decodes it for display.
    if (tag && fields.literal("name=") && !fields.at_end())
        set_font_tag_name(*tag, fields.word());
}

std::string get_font_face_name(int tag) {
    const std::optional<font_tag> known = font_tag_from_number(tag);
    return known ? decode_spaces(font_tag_name(*known)) : std::string{};
}

std::string format_font_style_record(const font_style_record& style) {
    return format_text("fontID=%d family=%s points=%d bold=%d italic=%d underline=%d", style.tag,
                       encode_spaces(style.face).c_str(), style.points, style.bold, style.italic, style.underline);
}

std::optional<font_style_record> parse_font_style_record(std::string_view text) {
    text_scanner fields(text);
    const std::optional<int> tag = labelled_integer(fields, "fontID=");
    if (!tag || !fields.literal("family="))
        return std::nullopt;
    // The face is read as one word, so "Times^New^Roman" arrives whole and is decoded to "Times
    // New Roman" here.
    font_style_record style{.tag = *tag, .face = decode_spaces(fields.word())};

    // Pairs each label with the member of the local style that its number goes into. The order
    // must match the one format_font_style_record writes, since the scanner only moves forward.
    const std::array<std::pair<std::string_view, int*>, 4> numbers{{{"points=", &style.points},
                                                                    {"bold=", &style.bold},
                                                                    {"italic=", &style.italic},
                                                                    {"underline=", &style.underline}}};
    for (const auto& [label, field] : numbers) {
        const std::optional<int> number = labelled_integer(fields, label);
        // One missing number drops the whole record, so callers never see a half-filled style.
        if (!number)
            return std::nullopt;
        *field = *number;
    }
    return style;
}

bool apply_font_style_record(std::string_view text) {
    const std::optional<font_style_record> style = parse_font_style_record(text);
    // An incomplete record and an unknown tag both end as an empty tag, and the fonts are then
    // left untouched.
    const std::optional<font_tag> tag = style ? font_tag_from_number(style->tag) : std::nullopt;
    if (tag)
        set_font_style(*tag, style->face, style->points, style->bold, style->italic, style->underline);
    return tag.has_value();
}

font_style_record get_font_style_decoded(int tag) {
    // An unknown tag gets the style of the variables tag, yet the result carries the number that
    // was asked for.
    const font_style& style = query_font_style(font_tag_from_number(tag).value_or(font_tag::variables));
    return {tag, decode_spaces(style.face), style.points, style.bold, style.italic, style.underline};
}

std::string format_resize_record(int rows, int columns) {
    return format_text("resize %d %d", rows, columns);
}

std::string format_create_record(int rows, int columns) {
    return format_text("create %d %d", rows, columns);
}

std::optional<matrix_record> parse_resize_record(std::string_view text) {
    return parse_matrix_record(text, "resize");
}

std::optional<matrix_record> parse_create_record(std::string_view text) {
    return parse_matrix_record(text, "create");
}

std::string format_unit_system_record(int number) {
    return format_message(message::unit_system_format, number);
}

std::optional<int> parse_unit_system_record(std::string_view text) {
    text_scanner fields(text);
    const std::optional<int> number = labelled_integer(fields, "U=");
    // Numbers from 0 to 3 pass: "U=3" gives 3, "U=4" gives nullopt.
    return number && *number >= 0 && *number < unit_system_count ? number : std::nullopt;
}

std::string format_dimension_names_record(std::string_view mass, std::string_view length, std::string_view time,
                                          std::string_view charge, std::string_view temperature) {
    // A string_view need not end in a null character, which the C string arguments need, so each
    // is copied. The copies last until format_message returns.
    return format_message(message::dimension_names_format, std::string(mass).c_str(), std::string(length).c_str(),
                          std::string(time).c_str(), std::string(charge).c_str(), std::string(temperature).c_str());
}

} // namespace solvane
