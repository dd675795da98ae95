// The upper halves of the code pages that other programs' fonts name, and the nearest held forms of letters.
#include "platform/code_pages.h"

#include "platform/encoding.h"

#include <algorithm>
#include <array>

namespace solvane::platform {
namespace {

constexpr unsigned first_upper_byte = 0x80;
constexpr std::size_t upper_half_size = 128;

struct code_page_half {
    int code_page;
    std::array<char32_t, upper_half_size> letters; // 0 where the byte is unused
};

struct nearest_letter {
    char32_t letter;
    char32_t nearest;
};

#include "platform/code_pages_tables.inc"

// The character sets that name a code page, by the numbers that fonts in documents and pictures give them.
struct character_set_page {
    int character_set;
    int code_page;
};

constexpr character_set_page character_set_pages[] = {
    {0, windows_code_page}, // the Western European set
    {161, 1253},            // Greek
    {162, 1254},            // Turkish
    {186, 1257},            // Baltic
    {177, 1255},            // Hebrew
    {178, 1256},            // Arabic
    {204, 1251},            // Cyrillic
    {222, 874},             // Thai
    {238, 1250},            // Central European
};

bool is_held(char32_t letter) {
    constexpr char32_t first_control = 0x7F;
    constexpr char32_t last_control = 0x9F;
    if (letter < U' ' || (first_control <= letter && letter <= last_control))
        return false;
    return from_unicode(letter) || symbol_from_unicode(letter);
}

} // namespace

std::optional<int> code_page_of_character_set(int character_set) {
    const auto* found = std::ranges::find(character_set_pages, character_set, &character_set_page::character_set);
    return found != std::end(character_set_pages) ? std::optional(found->code_page) : std::nullopt;
}

std::optional<char32_t> code_page_letter(int code_page, char byte) {
    const unsigned code = static_cast<unsigned char>(byte);
    const auto* half = std::ranges::find(code_page_halves, code_page, &code_page_half::code_page);
    if (code < first_upper_byte || half == code_page_halves.end())
        return to_unicode(byte);
    const char32_t letter = half->letters[code - first_upper_byte];
    return letter != 0 ? std::optional(letter) : std::nullopt;
}

std::optional<char32_t> nearest_held_letter(char32_t letter) {
    if (is_held(letter))
        return letter;
    const auto* found = std::ranges::lower_bound(nearest_letters, letter, {}, &nearest_letter::letter);
    if (found != nearest_letters.end() && found->letter == letter)
        return found->nearest;
    return std::nullopt;
}

} // namespace solvane::platform
