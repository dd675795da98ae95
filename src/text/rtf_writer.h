// Writes coded text as RTF, in records short enough for a worksheet file.

#pragma once

#include "text/string_table.h"

#include <string_view>

namespace solvane {

struct rtf_fonts {
    string_table faces;   // by the index that coded text uses
    int default_face = 0; // that of the Text font tag
};

// The characters between two offsets, with the codes of the whole text so that they keep their fonts.
[[nodiscard]] string_table write_rtf_text(std::string_view text, int from, int to, const rtf_fonts& fonts);

} // namespace solvane
