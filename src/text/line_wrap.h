// Cutting a block's text into display lines: after the last blank that fits, at every paragraph end, and inside a word
// that no line can hold. A wrap width that is too narrow for some character grows until that fits.

#pragma once

#include <string>
#include <string_view>

namespace solvane {

struct text_block;

// Wraps the whole text.
void wrap(text_block& block);

// Rows of a region, both included.
struct row_range {
    int top = 0;
    int bottom = 0;
};

// Gives the block a new normalised text, and wraps only the lines that this can have changed. Returns the rows that
// look different now.
row_range set_block_text(text_block& block, std::string text);

// The same for a stretch that is replaced: `replacement` leaves the text normalised.
row_range replace_block_text(text_block& block, int from, int to, std::string_view replacement);

} // namespace solvane
