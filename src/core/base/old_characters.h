// The characters of worksheets from the earliest versions, which used the PC's OEM character set.

#pragma once

namespace solvane {

// Whether the code is a Greek letter or infinity. It is one only in a file of the old format, which the caller tests.
[[nodiscard]] bool is_mapped_symbol_char(int code);

// For the codes 221 to 252, the letter of the Symbol font, or 0 where there is none; other codes stay.
[[nodiscard]] int map_symbol_char(int code);

// The codes that are markers of the stored form of equations, and so are never converted.
[[nodiscard]] bool oem_char_kept(int code);

[[nodiscard]] int oem_to_ansi_char(int code);

} // namespace solvane
