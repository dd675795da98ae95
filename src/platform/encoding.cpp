// Windows-1252, the Symbol face's own code, and UTF-8.
#include "platform/encoding.h"

#include <algorithm>
#include <array>
#include <limits>
#include <utility>

namespace solvane::platform {

namespace {

// Windows-1252 is Latin-1 but for these; its five unused codes stand for themselves.
constexpr unsigned first_special = 0x80;
constexpr std::array<char32_t, 32> special_characters{
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// The two printable halves of the Symbol face.
constexpr unsigned symbol_lower_start = 0x20;
constexpr std::u32string_view symbol_lower_half = U" !∀#∃%&∋()∗+,−./0123456789:;<=>?"
                                                  U"≅ΑΒΧΔΕΦΓΗΙϑΚΛΜΝΟΠΘΡΣΤΥςΩΞΨΖ[∴]⊥_"
                                                  U"‾αβχδεφγηιϕκλμνοπθρστυϖωξψζ{|}∼ ";
constexpr unsigned symbol_upper_start = 0xA0;
constexpr std::u32string_view symbol_upper_half = U"€ϒ′≤⁄∞ƒ♣♦♥♠↔←↑→↓°±″≥×∝∂•÷≠≡≈…⏐⎯↵"
                                                  U"ℵℑℜ℘⊗⊕∅∩∪⊃⊇⊄⊂⊆∈∉∠∇®©™∏√⋅¬∧∨⇔⇐⇑⇒⇓"
                                                  U"◊⟨®©™∑⎛⎜⎝⎡⎢⎣⎧⎨⎩⎪ ⟩∫⌠⎮⌡⎞⎟⎠⎤⎥⎦⎫⎬⎭ ";

// Of the faces that draw their bytes as signs other than letters, the signs that word processors put before the
// items of their lists, which is where pasted text meets them. Each sign is the one Unicode has for that shape, but
// for the empty box at A8, which is the ballot box that the ticked and crossed boxes at FE and FD are made from.
struct face_sign {
    unsigned char byte;
    char32_t sign;
};

constexpr std::string_view wingdings_face = "Wingdings";
constexpr face_sign wingdings_signs[] = {
    {0x6C, U'●'}, {0x6D, U'❍'}, {0x6E, U'■'}, {0x6F, U'□'}, {0x71, U'❑'}, {0x72, U'❒'}, {0x75, U'◆'},
    {0x76, U'❖'}, {0x77, U'⬥'}, {0x9E, U'·'}, {0x9F, U'•'}, {0xA1, U'○'}, {0xA7, U'▪'}, {0xA8, U'☐'},
    {0xD8, U'➢'}, {0xE8, U'➔'}, {0xF0, U'⇨'}, {0xFB, U'✗'}, {0xFC, U'✓'}, {0xFD, U'☒'}, {0xFE, U'☑'},
};

constexpr unsigned continuation_mark = 0x80;
constexpr unsigned continuation_mask = 0x3F;
constexpr int continuation_bits = 6;

struct utf8_form {
    unsigned lead_mark;
    unsigned lead_mask;
    std::size_t length;
    char32_t least;
};

constexpr std::array<utf8_form, 3> long_forms{
    {{0xF0, 0x07, 4, 0x10000}, {0xE0, 0x0F, 3, 0x800}, {0xC0, 0x1F, 2, 0x80}}};

struct decoded_character {
    char32_t code;
    std::size_t length;
};

// The character of more than one byte that `text` starts with, if it does.
std::optional<decoded_character> decode_long_character(std::string_view text) {
    const unsigned lead = static_cast<unsigned char>(text.front());
    for (const utf8_form& form : long_forms) {
        if ((lead & ~form.lead_mask) != form.lead_mark || text.size() < form.length)
            continue;
        char32_t code = lead & form.lead_mask;
        for (const unsigned char next : text.substr(1, form.length - 1)) {
            if ((next & ~continuation_mask) != continuation_mark)
                return std::nullopt;
            code = code << continuation_bits | (next & continuation_mask);
        }
        if (code >= form.least)
            return decoded_character{code, form.length};
    }
    return std::nullopt;
}

void append_utf8(std::string& text, char32_t code) {
    for (const utf8_form& form : long_forms) {
        if (code < form.least)
            continue;
        int shift = static_cast<int>(form.length - 1) * continuation_bits;
        text += static_cast<char>(form.lead_mark | code >> shift);
        while (shift > 0) {
            shift -= continuation_bits;
            text += static_cast<char>(continuation_mark | (code >> shift & continuation_mask));
        }
        return;
    }
    text += static_cast<char>(code);
}

// A letter in the case that Windows-1252 gives it where it has the letter, else in Unicode's.
template <class CodePageChange, class UnicodeChange>
char32_t in_case(char32_t letter, CodePageChange code_page_change, UnicodeChange unicode_change) {
    const std::optional<char> byte = from_unicode(letter);
    return byte ? to_unicode(code_page_change(*byte)) : unicode_change(letter);
}

char32_t folded_letter(char32_t letter) {
    return in_case(letter, small_letter_of, unicode_folded_letter);
}

} // namespace

char32_t to_unicode(char character) {
    const unsigned code = static_cast<unsigned char>(character);
    return code - first_special < special_characters.size() ? special_characters[code - first_special] : code;
}

std::optional<char> from_unicode(char32_t code) {
    if (to_unicode(static_cast<char>(code)) == code)
        return static_cast<char>(code);
    for (std::size_t i = 0; i < special_characters.size(); ++i) {
        if (special_characters[i] == code)
            return static_cast<char>(first_special + i);
    }
    return std::nullopt;
}

char32_t symbol_to_unicode(char character) {
    const unsigned code = static_cast<unsigned char>(character);
    if (code >= symbol_upper_start)
        return symbol_upper_half[code - symbol_upper_start];
    return code - symbol_lower_start < symbol_lower_half.size() ? symbol_lower_half[code - symbol_lower_start] : U' ';
}

std::optional<char> symbol_from_unicode(char32_t code) {
    // Each letter of the face by its code, the lowest byte first where two show the same.
    using sign = std::pair<char32_t, unsigned char>;
    static const auto by_code = [] {
        constexpr unsigned byte_count = std::numeric_limits<unsigned char>::max() + 1 - symbol_lower_start;
        std::array<sign, byte_count> signs{};
        for (unsigned byte = symbol_lower_start; byte < symbol_lower_start + byte_count; ++byte)
            signs[byte - symbol_lower_start] = {symbol_to_unicode(static_cast<char>(byte)), byte};
        std::ranges::sort(signs);
        return signs;
    }();
    const auto* found = std::ranges::lower_bound(by_code, code, {}, &sign::first);
    if (found == by_code.end() || found->first != code)
        return std::nullopt;
    return static_cast<char>(found->second);
}

bool has_known_signs(std::string_view face) {
    return same_ignoring_case(face, wingdings_face);
}

std::optional<char32_t> face_sign_to_unicode(std::string_view face, char byte) {
    if (byte == ' ')
        return U' ';
    if (!has_known_signs(face))
        return std::nullopt;
    const auto* found = std::ranges::find(wingdings_signs, static_cast<unsigned char>(byte), &face_sign::byte);
    return found != std::end(wingdings_signs) ? std::optional(found->sign) : std::nullopt;
}

std::string to_utf8(std::string_view text) {
    std::string utf8;
    for (const char character : text)
        append_utf8(utf8, to_unicode(character));
    return utf8;
}

utf8_letter first_utf8_letter(std::string_view utf8) {
    if (static_cast<unsigned char>(utf8.front()) < first_special)
        return {static_cast<unsigned char>(utf8.front()), 1};
    if (const auto decoded = decode_long_character(utf8))
        return {decoded->code, decoded->length};
    return {to_unicode(utf8.front()), 1};
}

std::string from_utf8(std::string_view utf8) {
    std::string text;
    text.reserve(utf8.size());
    while (!utf8.empty()) {
        // ASCII, which is most of any text, is the same in both.
        const auto ascii =
            std::ranges::find_if(utf8, [](char c) { return static_cast<unsigned char>(c) >= first_special; });
        text.append(utf8.begin(), ascii);
        utf8.remove_prefix(static_cast<std::size_t>(ascii - utf8.begin()));
        if (utf8.empty())
            break;
        const auto decoded = decode_long_character(utf8);
        text += decoded ? from_unicode(decoded->code).value_or('?') : utf8.front();
        utf8.remove_prefix(decoded ? decoded->length : 1);
    }
    return text;
}

std::string to_display_text(std::string_view text) {
    std::string utf8;
    while (!text.empty()) {
        const auto decoded = decode_long_character(text);
        append_utf8(utf8, decoded ? decoded->code : to_unicode(text.front()));
        text.remove_prefix(decoded ? decoded->length : 1);
    }
    return utf8;
}

bool same_ignoring_case(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, {}, small_letter_of, small_letter_of);
}

bool is_utf8(std::string_view text) {
    while (!text.empty()) {
        if (static_cast<unsigned char>(text.front()) < first_special) {
            text.remove_prefix(1);
        } else if (const auto decoded = decode_long_character(text)) {
            text.remove_prefix(decoded->length);
        } else {
            return false;
        }
    }
    return true;
}

text_encoding encoding_of(std::string_view text) {
    return is_utf8(text) ? text_encoding::utf8 : text_encoding::windows_1252;
}

namespace {

// The first letter of the text in the encoding given, and how many bytes it takes.
utf8_letter first_letter(std::string_view text, text_encoding encoding) {
    return encoding == text_encoding::utf8 ? first_utf8_letter(text) : utf8_letter{to_unicode(text.front()), 1};
}

// Reads both texts a letter at a time, each in its own encoding, as far as the shorter goes and while their letters
// meet; what is left of each. Faces and names are compared often, so nothing is built for it.
std::pair<std::string_view, std::string_view> past_letters_that_meet(std::string_view a, std::string_view b) {
    const text_encoding encoding_of_a = encoding_of(a);
    const text_encoding encoding_of_b = encoding_of(b);
    while (!a.empty() && !b.empty()) {
        const utf8_letter of_a = first_letter(a, encoding_of_a);
        const utf8_letter of_b = first_letter(b, encoding_of_b);
        if (folded_letter(of_a.letter) != folded_letter(of_b.letter))
            break;
        a.remove_prefix(of_a.length);
        b.remove_prefix(of_b.length);
    }
    return {a, b};
}

} // namespace

std::u32string folded_letters(std::string_view text, text_encoding encoding) {
    std::u32string letters;
    while (!text.empty()) {
        const utf8_letter next = first_letter(text, encoding);
        letters += folded_letter(next.letter);
        text.remove_prefix(next.length);
    }
    return letters;
}

std::u32string folded_letters(std::string_view text) {
    return folded_letters(text, encoding_of(text));
}

bool same_text_ignoring_case(std::string_view a, std::string_view b) {
    const auto [rest_of_a, rest_of_b] = past_letters_that_meet(a, b);
    return rest_of_a.empty() && rest_of_b.empty();
}

bool starts_with_text_ignoring_case(std::string_view text, std::string_view prefix) {
    return past_letters_that_meet(text, prefix).second.empty();
}

bool same_name_ignoring_case(std::string_view a, std::string_view b) {
    return same_text_ignoring_case(a, b);
}

std::string title_cased_word(std::string_view word, text_encoding encoding) {
    std::string cased;
    for (bool first = true; !word.empty(); first = false) {
        const utf8_letter next = first_letter(word, encoding);
        // A byte of Windows-1252 stays one, and a letter of UTF-8 stays UTF-8.
        if (next.length == 1)
            cased += first ? capital_letter_of(word.front()) : small_letter_of(word.front());
        else
            append_utf8(cased, first ? in_case(next.letter, capital_letter_of, unicode_title_letter)
                                     : in_case(next.letter, small_letter_of, unicode_small_letter));
        word.remove_prefix(next.length);
    }
    return cased;
}

} // namespace solvane::platform
