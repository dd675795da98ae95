// Scanning coded text.

#include "text/coded_text.h"

#include <algorithm>

namespace solvane {

int forward_skip_rtf_code(std::string_view text, int offset) {
    // Stops at the end of the text too, since rtf_char_kind calls that visible; item_at is thus
    // not asked for an item there.
    while (rtf_char_kind(text, offset) == RTF_KIND::code)
        offset += item_at(text, offset).size();
    return offset;
}

int backward_skip_rtf_code(std::string_view text, int offset) {
    const int character = previous_character(text, offset);
    return character < 0 ? 0 : character + item_at(text, character).size();
}

// Items can only be told apart from the left: the brace of `\\}` is a code, and that of `\\\}` is not.
int previous_character(std::string_view text, int offset) {
    // Each call scans from the start of the text, so its cost grows with the offset.
    int found = -1;
    for (int at = 0; at < std::min(offset, length_of(text));) {
        const coded_item item = item_at(text, at);
        if (!item.is_code())
            found = at;
        at += item.size();
    }
    return found;
}

int ignore_rtf_advance_char(std::string_view text, int offset, int count) {
    for (; count > 0; --count) {
        const int character = forward_skip_rtf_code(text, offset);
        // Trailing codes are not passed when characters run out: in `{ab}` both a count of 2 and
        // one of 5 from 0 give 3, before the closing brace.
        if (character >= length_of(text))
            break;
        offset = character + item_at(text, character).size();
    }
    return offset;
}

int count_visible_chars(std::string_view text) {
    int count = 0;
    // An escape counts once though it has two bytes, and a paragraph end counts as a character.
    for_each_item(text, [&](const coded_item& item) { count += item.is_code() ? 0 : 1; });
    return count;
}

std::string rtf_remove_visible_chars(std::string_view text) {
    std::string codes;
    for_each_item(text, [&](const coded_item& item) {
        // Codes keep their bytes and order, so replace_characters can keep the groups that a
        // replaced span opens or closes.
        if (item.is_code())
            codes += item.bytes;
    });
    return codes;
}

std::string visible_characters(std::string_view text) {
    std::string characters;
    for_each_item(text, [&](const coded_item& item) {
        // Escapes lose their backslash, so the result is no longer coded text: `\{` gives a bare
        // brace.
        if (!item.is_code())
            characters += item.character();
    });
    return characters;
}

void append_coded_character(std::string& text, char character) {
    constexpr char soft_line_end = '\x02'; // what earlier versions take for the hyphen of a broken word
    constexpr char dropped[] = {'\0', soft_line_end, '\n', '\r', paragraph_end};
    // A paragraph_end byte from outside is dropped here, so callers that want a paragraph end must
    // append it themselves.
    if (std::ranges::find(dropped, character) != std::end(dropped))
        return;
    if (needs_escape(character))
        text += '\\';
    text += character;
}

std::string plain_text_to_lines(std::string_view plain) {
    std::string text;
    for (std::size_t at = 0; at < plain.size(); ++at) {
        const char character = plain[at];
        // The "\r" of "\r\n" fails this test and is dropped by append_coded_character, so the pair
        // gives one paragraph end, as a lone "\r" or "\n" does.
        if (character == '\n' || (character == '\r' && !plain.substr(at + 1).starts_with('\n')))
            text += paragraph_end;
        else
            append_coded_character(text, character == '\t' ? ' ' : character);
    }
    return text;
}

} // namespace solvane
