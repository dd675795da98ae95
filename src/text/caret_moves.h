// Moving the caret by characters, words, sentences, lines and paragraphs. Codes are passed as if they were not there.

#pragma once

#include "text/text_block.h"

namespace solvane {

enum class command_code : int;

// By one character; at the end of a line, to the start of the next, and back. False at either end of the text.
bool caret_step_forward(const text_block& block, text_position& caret);
bool caret_step_back(const text_block& block, text_position& caret);

// Where one of the skip commands leads.
[[nodiscard]] text_position caret_move_forward(const text_block& block, text_position caret, command_code code);
[[nodiscard]] text_position caret_move_back(const text_block& block, text_position caret, command_code code);

struct text_range {
    text_position start;
    text_position end;
};

// The word at the caret, or else the one before it.
[[nodiscard]] text_range word_at(const text_block& block, text_position caret);

} // namespace solvane
