// RTF as tokens: braces, characters and words, and what a reader of any of its groups needs of them.
#pragma once

#include "core/base/text.h"
#include "text/coded_text.h"
#include "text/rtf_reader.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <optional>
#include <string>
#include <string_view>

namespace solvane {

struct rtf_token {
    enum class type { end, open, close, character, word };

    type kind = type::end;
    char character = '\0';
    std::string_view name; // of a word, without its backslash
    std::optional<int> number;
};

class rtf_tokenizer {
public:
    rtf_tokenizer(std::string_view rtf, rtf_binary_data binary) : rest_(rtf), binary_(binary) {}

    // Inline in the reader's loop, which calls it for every character.
    [[gnu::always_inline]] rtf_token next() {
        take_while([](char character) { return character == '\n' || character == '\r'; });
        if (rest_.empty())
            return {};
        switch (const char character = take(1).front()) {
        case '{': return {rtf_token::type::open};
        case '}': return {rtf_token::type::close};
        case '\\': return read_control_word();
        default: return {rtf_token::type::character, character};
        }
    }

    [[nodiscard]] rtf_token peek() const { return rtf_tokenizer(*this).next(); }

    [[nodiscard]] std::size_t bytes_left() const { return rest_.size(); }

    // Where the next token begins, or the line ends before it.
    [[nodiscard]] const char* position() const { return rest_.data(); }

    // Reads through the closing brace of the group that is open.
    void skip_rtf_group() {
        for (int depth = 1; depth > 0 && !rest_.empty();)
            depth += depth_change(next());
    }

    static int depth_change(const rtf_token& token) {
        return (token.kind == rtf_token::type::open ? 1 : 0) - (token.kind == rtf_token::type::close ? 1 : 0);
    }

private:
    std::string_view take(std::size_t count) {
        const std::string_view taken = rest_.substr(0, count);
        rest_.remove_prefix(taken.size());
        return taken;
    }

    template <typename Predicate>
    std::string_view take_while(Predicate wanted) {
        return take(std::ranges::find_if_not(rest_, wanted) - rest_.begin());
    }

    rtf_token read_control_word() {
        if (rest_.empty())
            return {};
        if (needs_escape(rest_.front()))
            return {rtf_token::type::character, take(1).front()};
        if (rest_.front() == '\'')
            return read_hexadecimal();
        if (!is_letter(rest_.front()))
            return {.kind = rtf_token::type::word, .name = take(1)};

        const rtf_token word{.kind = rtf_token::type::word, .name = take_while(is_letter), .number = read_number()};
        if (rest_.starts_with(' '))
            take(1);
        if (word.name == "bin" && binary_ == rtf_binary_data::follows)
            skip_binary_data(word.number.value_or(0));
        return word;
    }

    // `\binN` is followed by N bytes that are not RTF, braces among them; a count past the end takes what is there.
    void skip_binary_data(int count) {
        if (count > 0)
            take(static_cast<std::size_t>(count));
    }

    std::optional<int> read_number() {
        int number = 0;
        const auto [end, error] = std::from_chars(rest_.data(), rest_.data() + rest_.size(), number);
        if (error == std::errc::invalid_argument)
            return std::nullopt;
        if (error == std::errc::result_out_of_range)
            number = rest_.starts_with('-') ? INT_MIN : INT_MAX;
        take(end - rest_.data());
        return number;
    }

    // Bad digits give the zero byte, which no text keeps. They never swallow a brace or a backslash.
    rtf_token read_hexadecimal() {
        constexpr std::size_t digit_count = 2;
        constexpr int base = 16;
        take(1);
        const std::string_view digits = take(std::min(rest_.substr(0, digit_count).find_first_of("{}\\"), digit_count));
        unsigned char byte = 0;
        const char* end = std::from_chars(digits.data(), digits.data() + digits.size(), byte, base).ptr;
        const bool complete = static_cast<std::size_t>(end - digits.data()) == digit_count;
        return {rtf_token::type::character, complete ? static_cast<char>(byte) : '\0'};
    }

    std::string_view rest_;
    rtf_binary_data binary_;
};

// The first word of a group, or the word after its `\*` mark.
struct rtf_destination {
    std::string_view name;
    bool marked = false;
};

// Of the group whose opening brace `input` has just passed.
inline rtf_destination destination_of_group(rtf_tokenizer input) {
    const std::string_view first = input.next().name;
    if (first != "*")
        return {first};
    return {input.next().name, true};
}

inline bool ends_group(const rtf_token& token) {
    return token.kind == rtf_token::type::close || token.kind == rtf_token::type::end;
}

// Words that stand for a character, which other programs write for what has no key of its own.
struct symbol_word {
    std::string_view name;
    char character;
};

inline constexpr symbol_word symbol_words[] = {
    {"bullet", '\x95'}, {"endash", '\x96'},    {"emdash", '\x97'},    {"lquote", '\x91'},
    {"rquote", '\x92'}, {"ldblquote", '\x93'}, {"rdblquote", '\x94'}, {"~", '\xA0'},
    {"_", '-'},         {"enspace", ' '},      {"emspace", ' '},      {"qmspace", ' '},
};

// A word that stands for a letter other than a blank.
inline bool is_letter_word(const rtf_token& word) {
    if (word.name == "u")
        return word.number.has_value();
    const auto* symbol = std::ranges::find(symbol_words, word.name, &symbol_word::name);
    return symbol != std::end(symbol_words) && !word.number && symbol->character != ' ' && symbol->character != '\xA0';
}

// The RTF of a token that began at `from`, up to where `input` stands; a word ends with a blank, whatever follows it.
inline std::string word_rtf(const rtf_tokenizer& input, const char* from, const rtf_token& token) {
    std::string rtf(from, input.position());
    if (token.kind == rtf_token::type::word && !rtf.ends_with(' '))
        rtf += ' ';
    return rtf;
}

// The RTF of a letter that `token` began at `from`: a character, or a word for a sign or a Unicode letter. A
// Unicode letter's stand-in is passed over and left out: what is made of it is read without stand-ins.
inline std::string letter_rtf(rtf_tokenizer& input, const char* from, const rtf_token& token, int stand_in_length) {
    std::string rtf = word_rtf(input, from, token);
    if (token.name == "u") {
        for (int left = stand_in_length; left > 0 && input.peek().kind == rtf_token::type::character; --left)
            input.next();
    }
    return rtf;
}

} // namespace solvane
