// The header and the framing of records.
#include "graphics/pictures/wmf.h"

#include "graphics/pictures/binary.h"

#include <algorithm>

namespace solvane::wmf {

namespace {

// Splits the bytes of a metafile into records and builds such bytes from records, with lengths
// counted in 16-bit words. Reading checks the header first and then cuts views out of the caller's
// bytes, so those bytes must outlive the records. Writing frames each record with `put_record`,
// and `whole_metafile` splits the finished run again to learn the longest record for the header.
constexpr int in_memory = 1;
constexpr int on_disk = 2;
constexpr int version = 0x0300;
constexpr std::size_t word_size = 2;
// The length and the function.
constexpr std::size_t record_head_words = 3;

std::vector<record> split_records(std::string_view records) {
    std::vector<record> result;
    binary_reader in(records);
    while (true) {
        const std::size_t words = in.u32();
        const auto code = static_cast<function>(in.u16());
        // A length counts its own three words of head, so a smaller one would make the subtraction
        // below wrap around. A length of 5 leaves 2 words, or 4 bytes, of parameters.
        if (words < record_head_words || code == function::end)
            return result;
        const std::string_view parameters = in.take((words - record_head_words) * word_size);
        if (in.overrun())
            return result;
        result.push_back({code, parameters});
    }
}

} // namespace

bool has_header(std::string_view bits) {
    binary_reader in(bits);
    const int kind = in.u16();
    return bits.size() >= header_size && (kind == in_memory || kind == on_disk) && in.u16() == header_size / word_size;
}

int object_count(std::string_view bits) {
    binary_reader in(bits);
    in.take(3 * word_size + sizeof(std::uint32_t)); // kind, header size, version and size
    return in.u16();
}

std::vector<record> records_of(std::string_view bits) {
    return has_header(bits) ? split_records(bits.substr(header_size)) : std::vector<record>();
}

std::optional<platform::raster_mode> raster_mode_of(int code) {
    if (code < 1 || code > std::ssize(raster_modes))
        return std::nullopt;
    return raster_modes[static_cast<std::size_t>(code - 1)];
}

int raster_code(platform::raster_mode mode) {
    return static_cast<int>(std::ranges::find(raster_modes, mode) - raster_modes.begin()) + 1;
}

void put_record(std::string& records, function code, std::string_view parameters) {
    // Rounds up to whole words: 5 bytes take 3 words, the stated length is 6, and one zero byte
    // pads them.
    const std::size_t words = (parameters.size() + 1) / word_size;
    put_u32(records, static_cast<std::uint32_t>(record_head_words + words));
    put_u16(records, static_cast<std::uint16_t>(code));
    records.append(parameters).append(words * word_size - parameters.size(), '\0');
}

std::string whole_metafile(std::string_view records, int object_count) {
    std::size_t longest = 0;
    for (const record& each : split_records(records))
        longest = std::max(longest, each.parameters.size());
    std::string bits;
    put_u16(bits, in_memory);
    put_u16(bits, header_size / word_size);
    put_u16(bits, version);
    // One record of 10 bytes gives (18 + 10) / 2 + 3 = 17 words, where the last 3 are the end
    // record.
    put_u32(bits, static_cast<std::uint32_t>((header_size + records.size()) / word_size + record_head_words));
    put_u16(bits, object_count);
    put_u32(bits, static_cast<std::uint32_t>(longest / word_size + record_head_words));
    put_u16(bits, 0);
    bits += records;
    put_record(bits, function::end);
    return bits;
}

} // namespace solvane::wmf
