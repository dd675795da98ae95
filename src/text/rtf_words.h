// The words of RTF that the reader takes, in tables by what it does with them, and how it finds a word's handler
// at once: most words of a writer's formatting are none that the text holds, and cost that look-up alone.

#pragma once

#include "platform/code_pages.h"
#include "text/font_state.h"

#include <cstdint>
#include <string_view>

namespace solvane {

// Words that end a paragraph here, which has no other kind of break: a line, a page, a section or a column broken
// inside the text. A backslash before a line end is an older spelling of `\par`.
inline constexpr std::string_view paragraph_words[] = {"par", "line", "page", "sect", "column", "\n", "\r"};

// A word that switches an attribute on, and off when followed by 0.
struct attribute_word {
    std::string_view name;
    rtf_code on;
    rtf_code off;
};

inline constexpr attribute_word attribute_words[] = {
    {"b", rtf_code::bold, rtf_code::bold_off},
    {"i", rtf_code::italic, rtf_code::italic_off},
    {"ul", rtf_code::underline, rtf_code::underline_off},
    {"ulw", rtf_code::underline, rtf_code::underline_off},
    {"uld", rtf_code::underline, rtf_code::underline_off},
    {"uldb", rtf_code::underline, rtf_code::underline_off},
    // The kinds of line that later writers give, all drawn here as the one underline there is.
    {"ulth", rtf_code::underline, rtf_code::underline_off},
    {"ulwave", rtf_code::underline, rtf_code::underline_off},
    {"ulhwave", rtf_code::underline, rtf_code::underline_off},
    {"ululdbwave", rtf_code::underline, rtf_code::underline_off},
    {"uldash", rtf_code::underline, rtf_code::underline_off},
    {"uldashd", rtf_code::underline, rtf_code::underline_off},
    {"uldashdd", rtf_code::underline, rtf_code::underline_off},
    {"ulldash", rtf_code::underline, rtf_code::underline_off},
    {"ulthd", rtf_code::underline, rtf_code::underline_off},
    {"ulthdash", rtf_code::underline, rtf_code::underline_off},
    {"ulthdashd", rtf_code::underline, rtf_code::underline_off},
    {"ulthdashdd", rtf_code::underline, rtf_code::underline_off},
    {"ulthldash", rtf_code::underline, rtf_code::underline_off},
    {"ulnone", rtf_code::underline_off, rtf_code::underline_off},
};

// A word whose number is in half points.
struct measure_word {
    std::string_view name;
    rtf_code code;
    int least_points;
};

inline constexpr measure_word measure_words[] = {
    {"fs", rtf_code::size, 1},
    {"up", rtf_code::raise, 0},
    {"dn", rtf_code::lower, 0},
};

// Words that name the document's code page, other than `\ansicpgN`.
struct character_set_word {
    std::string_view name;
    int code_page;
};

inline constexpr character_set_word character_set_words[] = {
    {"ansi", platform::windows_code_page},
    {"mac", 10000}, // Macintosh Roman
    {"pc", 437},    // the first PCs'
    {"pca", 850},   // the PCs' Western European
};

// Raised and lowered text is drawn smaller and moved by a third of the size in force, as the program's own
// superscript does it.
enum class script_position { none, raised, lowered };

// Words that raise, lower and return the text to the line.
struct script_word {
    std::string_view name;
    script_position position;
};

inline constexpr script_word script_words[] = {
    {"super", script_position::raised},
    {"sub", script_position::lowered},
    {"nosupersub", script_position::none},
};

// What the reader does with a word that it takes. Each word is taken by one of these, by its name: where the number
// is not what that one wants, nothing takes the word.
enum class word_handler : std::uint8_t {
    paragraph_end,
    numbering,
    tab,
    table_start,
    table_depth,
    cell,
    nested_cell,
    row,
    nested_row,
    field_instruction,
    plain,
    hidden,
    deleted,
    version,
    code_page,
    character_set,
    default_font,
    font,
    unicode_letter,
    stand_in_length,
    character_style,
    script,
    symbol,
    letter_kind,
    attribute,
    measure,
};

// Whether a handler takes its word with a number, without one, or either way; it looks at the number itself where
// it takes some numbers and not others.
enum class with_number : std::uint8_t { absent, present, any };

// A word's name, its handler, what number the handler takes, and the word's place in the handler's own table.
struct known_word {
    std::uint64_t key;
    std::string_view name;
    word_handler handler;
    with_number number;
    std::uint8_t index;
};

// The word of that name among those that the reader takes, or null.
[[nodiscard]] const known_word* find_known_word(std::string_view name);

} // namespace solvane
