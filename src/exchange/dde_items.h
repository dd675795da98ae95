// What other programs can ask of a worksheet, and put into it. An item is "<label>" and a region's label, or the name
// of a variable.

#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace solvane {

// The result that the item's region shows, calculated even in manual mode. A name stands for the last region that
// evaluates it.
[[nodiscard]] std::optional<std::string> dde_request_region(int slot, std::string_view item);

// A placeable metafile of that region.
[[nodiscard]] std::optional<std::string> dde_request_picture(int slot, std::string_view item);

// Runs ".CMD line"; or gives the item's region ".EQN equation", ".TXT text", a number or a table. A name stands for
// the region that first defines it, of which a value replaces the right side only. True when that was done. The
// data is UTF-8, as the bus carries it; a byte that is not part of UTF-8 is read as Windows-1252.
// Data of more than 32,000 letters is refused whole, whatever its form.
[[nodiscard]] bool dde_poke_region(int slot, std::string_view item, std::string_view utf8_data);

// Whether data as another program hands it over, before its blanks are dropped, is short enough for a poke: 32,000
// letters, a byte each in that program's code page.
[[nodiscard]] bool fits_in_a_poke(std::string_view data);

} // namespace solvane
