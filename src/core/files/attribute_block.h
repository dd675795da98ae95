// The records between ".ATT" and ".ATT_END" that store a region's hyperlink, and the region text
// of the action that pastes directly.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace solvane {

class stream;
struct region_record;

// Reads a block whose ".ATT" record has been consumed. With no region the block is skipped.
void read_region_attributes(region_record* region, stream& in);

// Writes the block of a region that has attributes.
void write_region_attributes(stream& out, const region_record& region);

// Whether a region buffer may be stored in a hyperlink; warns about a picture. Rewinds the stream.
[[nodiscard]] bool paste_direct_text_ok(stream& in);

// The clipboard's regions as records joined by "\n", when there are some and they are acceptable.
[[nodiscard]] std::optional<std::string> load_paste_direct_text();

// Writes such a text to the paste transfer file; true on success.
bool write_paste_direct_text(std::string_view text);

} // namespace solvane
