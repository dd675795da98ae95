// Locale-independent formatting, comparing and scanning of text.

#include "core/base/text.h"

#include <algorithm>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace solvane {
namespace {

// The toolkit sets the user's locale, in which printf may write a decimal comma.
class c_locale_scope {
public:
    // uselocale changes the calling thread alone and returns the locale it replaced, so scopes may
    // nest: each puts back what it found.
    c_locale_scope() : previous_(uselocale(c_locale())) {}
    ~c_locale_scope() { uselocale(previous_); }
    c_locale_scope(const c_locale_scope&) = delete;
    c_locale_scope& operator=(const c_locale_scope&) = delete;

private:
    static locale_t c_locale() {
        // Made on first use and kept for the life of the program, so that a scope never has to
        // create or free one.
        static const locale_t locale = newlocale(LC_ALL_MASK, "C", nullptr);
        return locale;
    }

    locale_t previous_;
};

// from_chars takes a minus sign but no plus sign.
std::string_view without_plus_sign(std::string_view text) {
    // "+5" becomes "5", but "+-5" stays whole and from_chars then refuses it. Without the second
    // test it would be read as -5.
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    return text;
}

template <class Number>
std::optional<Number> if_nothing_follows(std::optional<Number> value, const text_scanner& s) {
    // The scanner comes by reference and is asked only here, after the number has been taken, so
    // "12 " gives 12 and "12x" gives nothing.
    return s.at_end() ? value : std::nullopt;
}

} // namespace

std::string format_text(const char* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    std::string text = format_text_list(format, arguments);
    va_end(arguments);
    return text;
}

std::string format_text_list(const char* format, std::va_list arguments) {
    const c_locale_scope scope;
    // The measuring pass uses up the list it is given, so it gets a copy and `arguments` is left
    // for the pass that writes.
    std::va_list measured;
    va_copy(measured, arguments);
    const int length = std::vsnprintf(nullptr, 0, format, measured);
    va_end(measured);
    // vsnprintf reports failure as a negative length, which becomes an empty string here.
    std::string text(std::max(length, 0), '\0');
    // The extra byte is for the terminating zero, which falls on the string's own terminator.
    std::vsnprintf(text.data(), text.size() + 1, format, arguments);
    return text;
}

std::string to_lower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower)
        c = to_lower(c);
    return lower;
}

std::string to_upper(std::string_view text) {
    std::string upper(text);
    for (char& c : upper)
        c = to_upper(c);
    return upper;
}

bool equal_ignoring_case(std::string_view a, std::string_view b) {
    // Texts of different lengths are never equal, which the prefix and suffix tests below rely on.
    return std::ranges::equal(a, b, [](char x, char y) { return to_lower(x) == to_lower(y); });
}

bool less_ignoring_case(std::string_view a, std::string_view b) {
    return std::ranges::lexicographical_compare(a, b, [](char x, char y) {
        // Compared as unsigned bytes, so that letters from 128 up sort after the ASCII ones even
        // where char is signed.
        return static_cast<unsigned char>(to_lower(x)) < static_cast<unsigned char>(to_lower(y));
    });
}

bool starts_with_ignoring_case(std::string_view text, std::string_view prefix) {
    // substr stops at the end of the text, so a text shorter than the prefix gives a shorter piece
    // and fails on length.
    return equal_ignoring_case(text.substr(0, prefix.size()), prefix);
}

bool ends_with_ignoring_case(std::string_view text, std::string_view suffix) {
    // The length is tested first, since the subtraction would otherwise wrap round and substr
    // would throw.
    return text.size() >= suffix.size() && equal_ignoring_case(text.substr(text.size() - suffix.size()), suffix);
}

std::size_t count_leading_blanks(std::string_view text) {
    return std::ranges::find_if_not(text, is_blank) - text.begin();
}

std::size_t count_leading_nonblanks(std::string_view text) {
    return std::ranges::find_if(text, is_blank) - text.begin();
}

std::string_view trim_blanks(std::string_view text) {
    text.remove_prefix(count_leading_blanks(text));
    while (!text.empty() && is_blank(text.back()))
        text.remove_suffix(1);
    return text;
}

std::vector<std::string_view> split_text(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    // The text shrinks with each piece, so `end` counts from the start of what is left. The pieces
    // are views into the caller's characters and must not outlive them.
    for (std::size_t end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    // What follows the last separator is always a piece: "a," gives "a" and "", and an empty text
    // gives one empty piece.
    pieces.push_back(text);
    return pieces;
}

std::string replace_char(std::string_view text, char from, char to) {
    std::string replaced(text);
    std::ranges::replace(replaced, from, to);
    return replaced;
}

std::optional<int> parse_integer(std::string_view text) {
    text_scanner scanner(text);
    // "12.5" is refused: the scanner takes 12, and ".5" is left over.
    return if_nothing_follows(scanner.integer(), scanner);
}

std::optional<double> parse_real(std::string_view text) {
    text_scanner scanner(text);
    return if_nothing_follows(scanner.real(), scanner);
}

std::optional<int> text_scanner::integer() {
    using limits = std::numeric_limits<int>;
    const std::optional<long long> value = long_integer();
    if (!value)
        return std::nullopt;
    // The whole number has been consumed by now, even when it is cut: with a 32-bit int,
    // 3000000000 gives 2147483647 and none of its digits are left for the next field.
    return static_cast<int>(std::clamp<long long>(*value, limits::min(), limits::max()));
}

std::optional<long long> text_scanner::long_integer() {
    using limits = std::numeric_limits<long long>;
    skip_blanks();
    const std::string_view number = without_plus_sign(rest_);
    long long value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (error == std::errc::invalid_argument)
        return std::nullopt;
    // On overflow from_chars leaves `value` as it was but still moves `end` past all the digits,
    // so only the sign is needed to choose the limit.
    if (error == std::errc::result_out_of_range)
        value = number.starts_with('-') ? limits::min() : limits::max();
    // Measured from `rest_` and not from `number`, so that a plus sign is counted too: "+42 x"
    // drops three characters.
    rest_.remove_prefix(end - rest_.data());
    return value;
}

std::optional<double> text_scanner::real() {
    skip_blanks();
    const std::string_view number = without_plus_sign(rest_);
    double value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (error == std::errc::invalid_argument)
        return std::nullopt;
    if (error == std::errc::result_out_of_range) {
        // Too small is as good as zero, but from_chars does not say which way the number went.
        const c_locale_scope scope;
        // strtod needs a terminated string, hence the copy of just the matched characters. 1e-999
        // comes back as zero or nearly so, 1e999 as infinity, which the next test refuses.
        value = std::strtod(std::string(number.data(), end).c_str(), nullptr);
    }
    // from_chars also accepts "inf" and "nan", so this test is needed even when it reports no
    // error.
    if (!std::isfinite(value))
        return std::nullopt;
    rest_.remove_prefix(end - rest_.data());
    return value;
}

std::string_view text_scanner::word() {
    skip_blanks();
    const std::string_view found = rest_.substr(0, count_leading_nonblanks(rest_));
    rest_.remove_prefix(found.size());
    return found;
}

bool text_scanner::literal(std::string_view expected) {
    skip_blanks();
    // No word boundary is asked for: "on" is also taken from the front of "only". After a failure
    // only the blanks are gone, so another literal can be tried.
    if (!rest_.starts_with(expected))
        return false;
    rest_.remove_prefix(expected.size());
    return true;
}

} // namespace solvane
