// The LZSS coder of compressed worksheets. Bits are packed most significant first, and each item is one of
//
//     1, 8 bits           a literal byte
//     0, 12 bits, 4 bits  a match: its cell in a window of 4096 (never 0), and its length less 2
//     0, 12 zero bits     the end
//
// The text is written into the window from cell 1 on, round and round.

#pragma once

#include <string>
#include <string_view>

namespace solvane {

[[nodiscard]] std::string lzss_encode(std::string_view text);

struct lzss_text {
    std::string text;      // up to the last whole item
    bool complete = false; // the end code was found
};

[[nodiscard]] lzss_text lzss_decode(std::string_view packed);

} // namespace solvane
