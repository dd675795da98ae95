// Three bytes are two values of 12 bits, and each value is two digits of base 94.
#include "graphics/pictures/packed_text.h"

#include "core/base/stream.h"
#include "core/base/text.h"

#include <algorithm>
#include <optional>

namespace solvane {

namespace {

// Turns bytes into lines of printable digits and back, with the progress of each direction held in
// one file-wide state, `writer` or `reader`. Writing gathers bytes until three make a group, packs
// the group into four digits and adds them to the current line; the end pads and writes what is
// left. Reading goes from line to digit to value to bytes, and keeps what a call did not ask for.
// The begin calls reset these states, so a block started without one would go on from the last.
constexpr char first_digit = '!';
constexpr char last_digit = '~';
constexpr int base = last_digit - first_digit + 1;
constexpr int value_bits = 12;
constexpr int largest_value = (1 << value_bits) - 1;
constexpr std::size_t group_size = 3;
constexpr char padding = '0';

struct writer_state {
    std::string pending;
    int line_length = 0;
};

struct reader_state {
    std::string line;
    std::size_t position = 0;
    std::string left_over;
    bool ended = false;
};

writer_state writer;
reader_state reader;

bool write_pending_group(stream& output) {
    // The padding is not marked in the text, so the reader has to know the byte count: four bytes
    // written can come back as six.
    writer.pending.resize(group_size, padding);
    const bool added = addtorec(output, pack_three_bytes(writer.pending), writer.line_length);
    writer.pending.clear();
    return added;
}

bool is_packed_digit(char c) {
    return c >= first_digit && c <= last_digit;
}

// A block that is cut short must take neither the end of its equation nor the record of the next region with it.
bool read_packed_line(stream& input) {
    const std::size_t start = stream_tell(input);
    reader.position = 0;
    if (read_record(input, reader.line) != record_status::read)
        return false;
    const std::string_view text = trim_blanks(reader.line);
    if (std::ranges::all_of(text, is_packed_digit))
        return true;
    // A full stop is a packed digit too, so the blank decides. A region record gives nothing to
    // this block, and the stream goes back to its start.
    const bool is_region_record = text.starts_with('.') && text.find(' ') != std::string_view::npos;
    const auto packed_end =
        is_region_record ? reader.line.begin() : std::ranges::find_if_not(reader.line, is_packed_digit);
    stream_seek(input, start + static_cast<std::size_t>(packed_end - reader.line.begin()));
    reader.line.erase(packed_end, reader.line.end());
    return true;
}

// The value of the next digit.
std::optional<int> next_packed_char(stream& input) {
    // An empty line ends the block just as a failed read does. Once ended, the stream is not
    // touched again.
    if (!reader.ended && reader.position == reader.line.size())
        reader.ended = !read_packed_line(input) || reader.line.empty();
    const char digit = reader.ended ? '\0' : reader.line[reader.position++];
    if (!is_packed_digit(digit)) {
        reader.ended = true;
        return std::nullopt;
    }
    return digit - first_digit;
}

std::optional<int> next_packed_value(stream& input) {
    const std::optional<int> high = next_packed_char(input);
    const std::optional<int> low = next_packed_char(input);
    // Two digits can reach 93 * 94 + 93 = 8835, but packing makes nothing above 4095, so a larger
    // pair is not packed text.
    if (!high || !low || *high * base + *low > largest_value) {
        reader.ended = true;
        return std::nullopt;
    }
    return *high * base + *low;
}

} // namespace

std::string pack_three_bytes(std::string_view three_bytes) {
    int group = 0;
    for (const unsigned char byte : three_bytes)
        group = group << 8 | byte;
    std::string digits;
    // The bytes "abc" are 0x616263, so the values are 0x616 = 1558 and 0x263 = 611. As 16 * 94 +
    // 54 and 6 * 94 + 47 they become "1W'P".
    for (const int value : {group >> value_bits, group & largest_value}) {
        digits += static_cast<char>(first_digit + value / base);
        digits += static_cast<char>(first_digit + value % base);
    }
    return digits;
}

void begin_packed_write() {
    writer = {};
}

bool write_packed_bytes(stream& output, std::string_view bytes) {
    for (const char byte : bytes) {
        writer.pending += byte;
        if (writer.pending.size() == group_size && !write_pending_group(output))
            return false;
    }
    return !stream_error(output);
}

bool end_packed_write(stream& output) {
    if (!writer.pending.empty() && !write_pending_group(output))
        return false;
    if (writer.line_length > 0)
        end_record_line(output, writer.line_length);
    return !stream_error(output);
}

void begin_packed_read(stream& /*input*/) {
    reader = {};
}

std::string read_packed_bytes(stream& input, std::size_t count) {
    std::string bytes = std::move(reader.left_over);
    while (bytes.size() < count) {
        const std::optional<int> high = next_packed_value(input);
        const std::optional<int> low = next_packed_value(input);
        if (!high || !low)
            break;
        const int group = *high << value_bits | *low;
        bytes.append({static_cast<char>(group >> 16), static_cast<char>(group >> 8), static_cast<char>(group)});
    }
    count = std::min(count, bytes.size());
    // When four bytes are asked for, two groups give six, and the last two wait here for the next
    // call.
    reader.left_over = bytes.substr(count);
    bytes.resize(count);
    return bytes;
}

} // namespace solvane
