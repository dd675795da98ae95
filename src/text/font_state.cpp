// The control words of coded text and their effect on the font.

#include "text/font_state.h"

#include "text/coded_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>

namespace solvane {
namespace {

// Translates between control words and font states in both directions. parse_rtf_code turns a word
// into a code and a number, trying parse_plain_spelling first and the table of spellings after it;
// apply_rtf_code then changes one state by the result. An rtf_stack does this for whole texts,
// with braces saving and restoring the state. In the other direction emit_font_codes writes the
// words for a state, taking their spelling from the same table through rtf_code_string.
struct code_spelling {
    rtf_code code;
    std::string_view word;
    bool takes_number = false;
};

// A code stands here once, so that rtf_code_string can look it up by code. `unknown` has no entry
// and is written as an empty string.
constexpr code_spelling spellings[] = {
    {rtf_code::plain, "\\plain"},    {rtf_code::bold, "\\b"},         {rtf_code::bold_off, "\\b0"},
    {rtf_code::italic, "\\i"},       {rtf_code::italic_off, "\\i0"},  {rtf_code::face, "\\f", true},
    {rtf_code::size, "\\fs", true},  {rtf_code::underline, "\\ul"},   {rtf_code::underline_off, "\\ul0"},
    {rtf_code::lower, "\\dn", true}, {rtf_code::raise, "\\up", true},
};

std::optional<int> unsigned_number(std::string_view digits) {
    int number = 0;
    // std::from_chars would accept a minus sign, so it is refused first. Empty or overflowing
    // digits give nothing, while characters after the number are ignored: "12x" reads as 12.
    if (digits.starts_with('-') ||
        std::from_chars(digits.data(), digits.data() + digits.size(), number).ec != std::errc{})
        return std::nullopt;
    return number;
}

void apply_control_word(rtf_font_state& state, parsed_rtf_code word) {
    switch (word.code) {
    // Every field becomes absent, which means the Text font tag and not "off".
    case rtf_code::plain: state = {}; break;
    case rtf_code::bold: state.bold = true; break;
    // Off is stored as false rather than as absent, so that emit_font_codes writes "\b0" for it.
    case rtf_code::bold_off: state.bold = false; break;
    case rtf_code::italic: state.italic = true; break;
    case rtf_code::italic_off: state.italic = false; break;
    case rtf_code::face: state.face = word.number; break;
    case rtf_code::size: state.points = word.number; break;
    case rtf_code::underline: state.underline = true; break;
    case rtf_code::underline_off: state.underline = false; break;
    case rtf_code::lower: state.position = word.number; break;
    case rtf_code::raise: state.position = -word.number; break;
    case rtf_code::unknown: break;
    }
}

} // namespace

// A word as the text's own codes spell it, its letters and then its digits, is read at once: its letters name the
// spelling, and a number with as few digits as a font's size or index has cannot overflow.
std::optional<parsed_rtf_code> parse_plain_spelling(std::string_view word) {
    constexpr std::size_t most_digits = 6;
    // Starts behind the backslash; parse_rtf_code has made sure that there is one and that
    // something follows it.
    std::size_t letters_end = 1;
    while (letters_end < word.size() && word[letters_end] >= 'a' && word[letters_end] <= 'z')
        ++letters_end;
    const std::string_view letters = word.substr(1, letters_end - 1);
    const std::string_view digits = word.substr(letters_end);
    // No value means undecided, and parse_rtf_code goes on to the table, whose number reader
    // detects overflow. A returned `unknown` is final.
    if (letters.empty() || digits.size() > most_digits)
        return std::nullopt;
    int number = 0;
    for (const char digit : digits) {
        if (digit < '0' || digit > '9')
            return std::nullopt;
        number = number * 10 + (digit - '0');
    }
    const auto switched = [&](rtf_code on, rtf_code off) -> parsed_rtf_code {
        if (digits.empty())
            return {on};
        // Just a single "0" switches off; "\b1" and "\b00" are unknown.
        return {digits == "0" ? off : rtf_code::unknown};
    };
    const auto numbered = [&](rtf_code code) -> parsed_rtf_code {
        return digits.empty() ? parsed_rtf_code{} : parsed_rtf_code{code, number};
    };
    if (letters == "b")
        return switched(rtf_code::bold, rtf_code::bold_off);
    if (letters == "i")
        return switched(rtf_code::italic, rtf_code::italic_off);
    if (letters == "ul")
        return switched(rtf_code::underline, rtf_code::underline_off);
    if (letters == "f")
        return numbered(rtf_code::face);
    if (letters == "fs")
        return numbered(rtf_code::size);
    if (letters == "dn")
        return numbered(rtf_code::lower);
    if (letters == "up")
        return numbered(rtf_code::raise);
    if (letters == "plain" && digits.empty())
        return parsed_rtf_code{rtf_code::plain};
    return parsed_rtf_code{};
}

// Every code of a text is read where the text is normalised, measured and drawn, several times over. The spellings
// that may match another word are found by the word's first letter, rather than by comparing the word with each.
parsed_rtf_code parse_rtf_code(std::string_view word) {
    if (word.ends_with(' '))
        word.remove_suffix(1);
    if (word.size() < 2 || word.front() != '\\')
        return {};
    if (const std::optional<parsed_rtf_code> plain = parse_plain_spelling(word))
        return *plain;
    const char first = word[1];
    for (const code_spelling& spelling : spellings) {
        if (spelling.word[1] != first)
            continue;
        if (!spelling.takes_number && word == spelling.word)
            return {spelling.code};
        // "\f" also matches the start of "\fs12x", but "s12x" is no number, so the search goes on
        // to "\fs" and reads 12. The order of the two entries therefore does not matter.
        if (spelling.takes_number && word.starts_with(spelling.word)) {
            if (const auto number = unsigned_number(word.substr(spelling.word.size())))
                return {spelling.code, *number};
        }
    }
    return {};
}

void apply_rtf_code(rtf_font_state& state, std::string_view word) {
    apply_control_word(state, parse_rtf_code(word));
}

void apply_rtf_code(rtf_font_state& state, parsed_rtf_code word) {
    apply_control_word(state, word);
}

std::string rtf_code_string(rtf_code code, int number) {
    const auto* spelling = std::ranges::find(spellings, code, &code_spelling::code);
    if (spelling == std::end(spellings))
        return {};
    // Written in place: the reader writes a code for every part of an equation that it raises or lowers.
    std::string word(spelling->word);
    if (spelling->takes_number) {
        // digits10 is one less than the most digits an int can have, so adding 2 leaves room for
        // that digit and a minus sign, and the conversion cannot run out of space.
        std::array<char, std::numeric_limits<int>::digits10 + 2> digits{};
        const std::to_chars_result written = std::to_chars(digits.data(), digits.data() + digits.size(), number);
        word.append(digits.data(), written.ptr);
    }
    // The blank ends the word. Without it, a character "0" after "\b" would turn it into "\b0".
    word += ' ';
    return word;
}

std::string emit_font_codes(const rtf_font_state& state) {
    std::string codes;
    if (state.face)
        codes += rtf_code_string(rtf_code::face, *state.face);
    if (state.points)
        codes += rtf_code_string(rtf_code::size, *state.points);
    if (state.bold)
        codes += rtf_code_string(*state.bold ? rtf_code::bold : rtf_code::bold_off);
    if (state.italic)
        codes += rtf_code_string(*state.italic ? rtf_code::italic : rtf_code::italic_off);
    if (state.underline)
        codes += rtf_code_string(*state.underline ? rtf_code::underline : rtf_code::underline_off);
    if (const int position = state.position.value_or(0); position != 0)
        codes += rtf_code_string(position > 0 ? rtf_code::lower : rtf_code::raise, std::abs(position));
    return codes;
}

const rtf_font_state& rtf_stack::get_current_font_info() const {
    // With five levels, depths 5 and beyond show level 4.
    return levels_[std::min(depth_, level_count - 1)];
}

void rtf_stack::apply(std::string_view code) {
    if (code == "{")
        push_rtf_state();
    else if (code == "}")
        pop_rtf_state();
    else if (!overflowed())
        apply_rtf_code(levels_[depth_], code);
}

void rtf_stack::process_rtf_codes(std::string_view text) {
    for_each_item(text, [this](const coded_item& item) {
        if (item.is_code())
            apply(item.bytes);
    });
}

void rtf_stack::push_rtf_state() {
    // Counted even past the last level, so that the closing braces still pair up with their
    // openings.
    ++depth_;
    if (!overflowed())
        levels_[depth_] = levels_[depth_ - 1];
}

void rtf_stack::pop_rtf_state() {
    // A stray "}" is ignored, which keeps the depth from going below 0.
    if (!rtf_stack_nested())
        return;
    // Cleared, so that stacks compare by what is still on them.
    if (!overflowed())
        levels_[depth_] = {};
    --depth_;
}

} // namespace solvane
