// The groups of RTF that number paragraphs, read into what counts them.
#pragma once

#include "text/rtf_numbering.h"
#include "text/rtf_tokens.h"

namespace solvane {

// Each reads the group whose opening brace and first word `input` has passed, through its closing brace.
// `stand_in_length` is the count of stand-ins after a Unicode letter in force where the group begins.

// `\listtable`: each list, and the levels of its numbers.
void read_list_table(rtf_tokenizer& input, int stand_in_length, list_numbers& lists);
// `\listoverridetable`: each use of a list names it, and where its first paragraph counts from again.
void read_list_uses(rtf_tokenizer& input, list_numbers& lists);
// `\pn`: a paragraph's older numbering.
[[nodiscard]] old_numbering read_old_numbering(rtf_tokenizer& input, int stand_in_length);

} // namespace solvane
