// The caret's moves.

#include "text/caret_moves.h"

#include "core/commands/command_code.h"
#include "text/coded_text.h"

namespace solvane {
namespace {

// Accented letters part words too, as they always have.
bool is_blank_char(char character) {
    // The cast makes bytes from 0x80 up negative whether or not plain char is signed: 0xE9 becomes
    // -23, below the blank's 32. Control bytes count as blanks too, among them paragraph_end.
    return static_cast<signed char>(character) <= ' ';
}

bool is_word_char(char character) {
    return !is_blank_char(character);
}

bool is_sentence_end(char character) {
    return character == '.' || character == '!' || character == '?';
}

bool is_inside_sentence(char character) {
    return !is_sentence_end(character);
}

// The character that follows the caret; the end of a line counts as a blank.
char character_at(const text_block& block, text_position caret) {
    const std::string_view line = text_tbl_line(block, caret.line);
    // Codes before the character are skipped first, so the offset may reach the end of the line
    // even when the caret stands before it.
    const int offset = forward_skip_rtf_code(line, caret.offset);
    return offset < length_of(line) ? item_at(line, offset).character() : ' ';
}

void forward_while(const text_block& block, text_position& caret, bool (*passes)(char)) {
    // The step's result has to end the loop as well: at the end of the text character_at keeps
    // giving a blank, which is_blank_char would pass for ever.
    while (passes(character_at(block, caret)) && caret_step_forward(block, caret)) {
    }
}

void back_while(const text_block& block, text_position& caret, bool (*passes)(char)) {
    // Stops on the first character that fails, not after it, so callers step forward again where
    // they want what follows. At the start of the text it stops on a character that may still
    // pass.
    while (passes(character_at(block, caret)) && caret_step_back(block, caret)) {
    }
}

bool ends_paragraph(const text_block& block, int line) {
    return text_tbl_line(block, line).ends_with(paragraph_end);
}

bool is_last_line(const text_block& block, int line) {
    return line == text_line_count(block) - 1;
}

text_position end_of_line(const text_block& block, int line) {
    // The caret's last place in a line is before its paragraph_end: a line of 6 bytes that closes
    // with one gives offset 5.
    return {line, block.lines[line].length - (ends_paragraph(block, line) ? 1 : 0)};
}

text_position start_of_word(const text_block& block, text_position caret) {
    back_while(block, caret, is_blank_char);
    back_while(block, caret, is_word_char);
    // In "ab cd" a caret at 4 runs back to the blank at 2 and must step to 3; one at 1 runs back
    // to 0, already on the word's first letter, and stays.
    if (is_blank_char(character_at(block, caret)))
        caret_step_forward(block, caret);
    return caret;
}

text_position previous_word(const text_block& block, text_position caret) {
    // Without this step a caret at the start of a word would find that same word again.
    caret_step_back(block, caret);
    return start_of_word(block, caret);
}

// Past characters that are not of a kind, and then past those that are.
text_position past_next(const text_block& block, text_position caret, bool (*other)(char), bool (*kind)(char)) {
    // For words this ends on the next word's first letter; for sentences, right after the closing
    // marks and before any blank.
    forward_while(block, caret, other);
    forward_while(block, caret, kind);
    return caret;
}

text_position previous_sentence(const text_block& block, text_position caret) {
    caret_step_back(block, caret);
    // A mark or blank before the caret means that the sentence to reach is the one already closed,
    // so its marks are passed first. In "A. B. C" a caret at 6 goes back to the mark at 4 and on
    // to 3; the next scan stops at 1, and stepping over that mark and the blank gives 3.
    if (const char character = character_at(block, caret); is_sentence_end(character) || is_blank_char(character)) {
        back_while(block, caret, is_inside_sentence);
        back_while(block, caret, is_sentence_end);
    }
    back_while(block, caret, is_inside_sentence);
    // Above 0 the scan stopped on the mark of an earlier sentence, which is stepped over; at 0 the
    // character itself opens the text.
    if (charNumber(block, caret) > 0)
        caret_step_forward(block, caret);
    forward_while(block, caret, is_blank_char);
    return caret;
}

text_position find_paragraph_end(const text_block& block, int line) {
    // The last line is left out because the place returned is the start of the line below.
    for (; !is_last_line(block, line); ++line) {
        if (ends_paragraph(block, line))
            return {line + 1, 0};
    }
    return end_of_text(block);
}

text_position previous_paragraph(const text_block& block, text_position caret) {
    if (caret.line == 0)
        return caret;
    // A caret at the start of a line looks from the line above, or it would stay at the start of
    // its own paragraph.
    int line = caret.offset == 0 ? caret.line - 1 : caret.line;
    while (line > 0 && !ends_paragraph(block, line - 1))
        --line;
    return {line, 0};
}

text_position next_line_end(const text_block& block, text_position caret) {
    // A caret already at the end goes on to the end of the next line, so repeated moves advance
    // until the last line.
    const bool at_end = caret >= end_of_line(block, caret.line) && !is_last_line(block, caret.line);
    return end_of_line(block, caret.line + (at_end ? 1 : 0));
}

text_position same_column_in(const text_block& block, text_position caret, int line) {
    // Callers pass the line above or below unchecked; outside the text the caret stays where it
    // is.
    if (line < 0 || line >= text_line_count(block))
        return caret;
    return position_in_line(block, line, line_prefix_width(block, caret));
}

} // namespace

bool caret_step_forward(const text_block& block, text_position& caret) {
    const std::string_view line = text_tbl_line(block, caret.line);
    const int offset = forward_skip_rtf_code(line, caret.offset);
    // The limit lies before paragraph_end, so one step from there leads to the next line. An
    // escape is passed whole, as two bytes.
    if (offset < end_of_line(block, caret.line).offset)
        caret.offset = offset + item_at(line, offset).size();
    else if (!is_last_line(block, caret.line))
        caret = {caret.line + 1, 0};
    else
        return false;
    return true;
}

bool caret_step_back(const text_block& block, text_position& caret) {
    // Codes alone before the caret count as the start of the line.
    if (const int previous = previous_character(text_tbl_line(block, caret.line), caret.offset); previous >= 0)
        caret.offset = previous;
    else if (caret.line > 0)
        caret = end_of_line(block, caret.line - 1);
    else
        return false;
    return true;
}

text_position caret_move_forward(const text_block& block, text_position caret, command_code code) {
    switch (code) {
    case command_code::skipword: return past_next(block, caret, is_word_char, is_blank_char);
    case command_code::skipsentence: return past_next(block, caret, is_inside_sentence, is_sentence_end);
    case command_code::skipparagraph: return find_paragraph_end(block, caret.line);
    case command_code::skiphomectrl: return end_of_text(block);
    case command_code::skiphome: return end_of_line(block, caret.line);
    case command_code::skiplinectrl: return next_line_end(block, caret);
    case command_code::skipline: return same_column_in(block, caret, caret.line + 1);
    default: caret_step_forward(block, caret); return caret;
    }
}

text_position caret_move_back(const text_block& block, text_position caret, command_code code) {
    // This also keeps skiplinectrl, which takes the line above when the offset is 0, from reaching
    // line -1.
    if (caret == text_position{})
        return caret;
    switch (code) {
    case command_code::skipword: return previous_word(block, caret);
    case command_code::skipsentence: return previous_sentence(block, caret);
    case command_code::skipparagraph: return previous_paragraph(block, caret);
    case command_code::skiphomectrl: return {};
    case command_code::skiphome: return {caret.line, 0};
    case command_code::skiplinectrl: return {caret.offset == 0 ? caret.line - 1 : caret.line, 0};
    case command_code::skipline: return same_column_in(block, caret, caret.line - 1);
    default: caret_step_back(block, caret); return caret;
    }
}

text_range word_at(const text_block& block, text_position caret) {
    text_range word{start_of_word(block, caret)};
    word.end = word.start;
    // The end is exclusive: in "ab  cd" a caret at 3 gives 0 to 2.
    forward_while(block, word.end, is_word_char);
    return word;
}

} // namespace solvane
