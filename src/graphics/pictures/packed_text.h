// Binary data inside worksheet files: four printable characters for every three bytes, in lines of at most 252. A block
// starts at the beginning of a line and ends with a line end. One block is written, and one read, at a time.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace solvane {

class stream;

[[nodiscard]] std::string pack_three_bytes(std::string_view three_bytes);

// True on success. Bytes that do not fill a group wait for the next call; the end pads them with '0'.
void begin_packed_write();
[[nodiscard]] bool write_packed_bytes(stream& output, std::string_view bytes);
[[nodiscard]] bool end_packed_write(stream& output);

// A line is taken from the stream only when a byte of it is needed.
void begin_packed_read(stream& input);
// Fewer than `count` bytes at the end of the data, or at what is not packed text.
[[nodiscard]] std::string read_packed_bytes(stream& input, std::size_t count);

} // namespace solvane
