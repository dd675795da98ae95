// RTF in and out of text regions, with the program's own faces and messages.

#pragma once

#include "text/rtf_reader.h"
#include "text/string_table.h"

#include <string>
#include <string_view>

namespace solvane {

// Gives normalised coded text, and warns of what could not be read faithfully, or of a worksheet's text that nests
// its formatting deeper than coded text can.
[[nodiscard]] std::string read_rtf_into_text_region(std::string_view rtf, rtf_binary_data binary);

// Plain text in UTF-8 as normalised coded text, each letter in its nearest form, as RTF's letters come.
[[nodiscard]] std::string read_plain_text_into_text_region(std::string_view utf8);

// The records for the characters between two offsets of a coded text.
[[nodiscard]] string_table write_text_region_rtf(std::string_view text, int from, int to);

} // namespace solvane
