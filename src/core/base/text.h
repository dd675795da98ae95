// Formatting, comparing and scanning of the program's Windows-1252 text. Nothing here depends on the user's locale.
// A byte of 128 or more is never a blank, a digit or a letter of a name (`is_letter`), but the letters of Windows-1252
// have their cases all the same, so that words and names compared ignoring case are so whatever their letters. Text
// that may be UTF-8 as well, from a file written elsewhere, a path or the desktop, is compared letter by letter by the
// platform's `same_text_ignoring_case` instead.

#pragma once

#include "platform/encoding.h"

#include <cstdarg>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace solvane {

// printf into a string.
[[nodiscard, gnu::format(printf, 1, 2)]] std::string format_text(const char* format, ...);
[[nodiscard]] std::string format_text_list(const char* format, std::va_list arguments);

// These take an int so that a char, a byte or the -1 of an ended stream may be passed.
[[nodiscard]] constexpr bool is_blank(int c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

[[nodiscard]] constexpr bool is_digit(int c) {
    return c >= '0' && c <= '9';
}

[[nodiscard]] constexpr bool is_hex_digit(int c) {
    return is_digit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// A to Z and a to z: the letters of the program's own names and keywords.
[[nodiscard]] constexpr bool is_letter(int c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

[[nodiscard]] constexpr char to_lower(char c) {
    return platform::small_letter_of(c);
}

[[nodiscard]] constexpr char to_upper(char c) {
    return platform::capital_letter_of(c);
}

[[nodiscard]] std::string to_lower(std::string_view text);
[[nodiscard]] std::string to_upper(std::string_view text);

[[nodiscard]] bool equal_ignoring_case(std::string_view a, std::string_view b);
[[nodiscard]] bool less_ignoring_case(std::string_view a, std::string_view b);
[[nodiscard]] bool starts_with_ignoring_case(std::string_view text, std::string_view prefix);
[[nodiscard]] bool ends_with_ignoring_case(std::string_view text, std::string_view suffix);

[[nodiscard]] std::size_t count_leading_blanks(std::string_view text);
[[nodiscard]] std::size_t count_leading_nonblanks(std::string_view text);
[[nodiscard]] std::string_view trim_blanks(std::string_view text);

// The pieces between the separators, empty ones included.
[[nodiscard]] std::vector<std::string_view> split_text(std::string_view text, char separator);
[[nodiscard]] std::string replace_char(std::string_view text, char from, char to);

// The number that is the whole text, blanks round it aside.
[[nodiscard]] std::optional<int> parse_integer(std::string_view text);
[[nodiscard]] std::optional<double> parse_real(std::string_view text);

// Reads the fields of a record or a command argument from left to right, as scanf would. Each call skips blanks
// first; one that fails takes nothing more.
class text_scanner {
public:
    explicit text_scanner(std::string_view text) : rest_(text) {}

    // Decimal, with an optional sign. A number that is too large becomes the nearest that the type holds.
    std::optional<int> integer();
    std::optional<long long> long_integer();
    // Decimal and finite only: "nan", "inf" and 1e999 cannot be read.
    std::optional<double> real();
    // The next run of non-blanks; empty at the end.
    std::string_view word();
    // Takes exactly these characters, if they come next.
    bool literal(std::string_view expected);

    void skip_blanks() { rest_.remove_prefix(count_leading_blanks(rest_)); }
    [[nodiscard]] std::string_view rest() const { return rest_; }
    [[nodiscard]] bool at_end() const { return count_leading_blanks(rest_) == rest_.size(); }

private:
    std::string_view rest_;
};

} // namespace solvane
