// The two kinds of header line: the one that opens a worksheet or a region buffer, and the one
// before each region's body.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace solvane {

class stream;
enum class region_type : int;

struct worksheet_header {
    std::string keyword; // "SLVN", "SWD" or "PAST"
    std::uint32_t version = 0;
    int left = 0; // the page's left edge in grid steps; in a buffer, the left overhang in pixels
    int right = 0;
    std::uint32_t id_counter = 0;
    std::uint32_t author_threshold = 0;
};

// Fields that are missing read as 0.
[[nodiscard]] worksheet_header scan_worksheet_header(std::string_view line);
[[nodiscard]] std::string format_file_header(const worksheet_header& header);
[[nodiscard]] std::string format_paste_header(int left_overhang);

struct region_header {
    std::string keyword;
    int row = 0; // grid steps from the previous region's anchor point
    int column = 0;
    int serial = 0;
    int flags = 0;
};

// Empty unless the line holds all five fields.
[[nodiscard]] std::optional<region_header> scan_region_header(std::string_view line);
[[nodiscard]] std::string format_region_header(const region_header& header);

// The word after the dot that starts a record; empty when the line has no dot.
[[nodiscard]] std::string_view record_keyword(std::string_view line);

// The next line that starts with a dot; empty at the end of the stream or on a read error.
[[nodiscard]] std::optional<std::string> skip_to_dot_record(stream& in);

// Moves a region buffer's stream to its first region record, and gives its ".PAST" header, or for
// plain records one that stands in for it. Empty when the stream holds neither.
[[nodiscard]] std::optional<worksheet_header> open_region_buffer(stream& in);

// The kind of the next record, which is left unread; `none` when it is no region.
[[nodiscard]] region_type peek_region_kind(stream& in);

// The number of ".EQN" and ".TXT" lines in a text.
[[nodiscard]] int count_region_records(std::string_view text);

} // namespace solvane
