// Coded text, the form in which a text region keeps its words: Windows-1252 characters with a few RTF control words
// and braces among them. A control word runs from its backslash through the next blank; a backslash before a
// backslash or a brace makes that a character. Offsets count bytes, and always stand between two items.

#pragma once

#include <algorithm>
#include <string>
#include <string_view>

namespace solvane {

inline constexpr char paragraph_end = '\x11';
// Text has no tab stops: a typed Tab gives blanks.
inline constexpr int blanks_in_a_tab = 5;

enum class RTF_KIND {
    escape,  // two bytes for one character
    code,    // a brace or a control word
    visible, // any other byte, the paragraph end included
};

// One character, brace or control word.
struct coded_item {
    RTF_KIND kind = RTF_KIND::visible;
    std::string_view bytes;

    [[nodiscard]] bool is_code() const { return kind == RTF_KIND::code; }
    [[nodiscard]] int size() const { return static_cast<int>(bytes.size()); }

    // What an escape or a visible byte shows.
    [[nodiscard]] char character() const { return bytes.back(); }
};

[[nodiscard]] constexpr bool needs_escape(char character) {
    return character == '\\' || character == '{' || character == '}';
}

[[nodiscard]] constexpr int length_of(std::string_view text) {
    return static_cast<int>(text.size());
}

// The kind of the item at `offset`; the end of the text counts as visible.
[[nodiscard]] inline RTF_KIND rtf_char_kind(std::string_view text, int offset) {
    if (offset >= length_of(text) || !needs_escape(text[offset]))
        return RTF_KIND::visible;
    const bool escapes = text[offset] == '\\' && offset + 1 < length_of(text) && needs_escape(text[offset + 1]);
    return escapes ? RTF_KIND::escape : RTF_KIND::code;
}

// The item at `offset`, which must lie before the end. Every pass over a text, to normalise, wrap, measure or draw
// it, reads it item by item, so this is built where those passes are.
[[nodiscard]] inline coded_item item_at(std::string_view text, int offset) {
    const RTF_KIND kind = rtf_char_kind(text, offset);
    if (kind == RTF_KIND::escape)
        return {kind, text.substr(offset, 2)};
    if (text[offset] != '\\')
        return {kind, text.substr(offset, 1)};
    const std::size_t blank = std::min(text.find(' ', offset), text.size() - 1);
    return {kind, text.substr(offset, blank + 1 - offset)};
}

template <typename Visitor>
void for_each_item(std::string_view text, Visitor visit) {
    for (int offset = 0; offset < length_of(text);) {
        const coded_item item = item_at(text, offset);
        visit(item);
        offset += item.size();
    }
}

// The offset after the codes that start at `offset`, and the offset before those that end there.
[[nodiscard]] int forward_skip_rtf_code(std::string_view text, int offset);
[[nodiscard]] int backward_skip_rtf_code(std::string_view text, int offset);

// The offset of the last character before `offset`; -1 when only codes precede it.
[[nodiscard]] int previous_character(std::string_view text, int offset);

// The offset right after `count` more characters, or after the last one when there are fewer.
[[nodiscard]] int ignore_rtf_advance_char(std::string_view text, int offset, int count);

[[nodiscard]] int count_visible_chars(std::string_view text);

// The codes alone, and the characters alone.
[[nodiscard]] std::string rtf_remove_visible_chars(std::string_view text);
[[nodiscard]] std::string visible_characters(std::string_view text);

// Appends a character from outside, escaped if need be. The few bytes that a text or its file cannot hold are dropped.
void append_coded_character(std::string& text, char character);

// Plain text as coded text: line ends become paragraph ends, and tabs blanks.
[[nodiscard]] std::string plain_text_to_lines(std::string_view plain);

} // namespace solvane
