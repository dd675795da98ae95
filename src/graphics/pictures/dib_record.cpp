// Writing and reading the bitmap record of a worksheet.
#include "graphics/pictures/dib_record.h"

#include "core/base/stream.h"
#include "core/base/text.h"
#include "core/files/file_version.h"
#include "graphics/pictures/binary.h"
#include "graphics/pictures/bitmap_picture.h"
#include "graphics/pictures/packed_text.h"

namespace solvane {

namespace {

// Writes a bitmap to a worksheet and reads it back, on top of the packed text routines. After the
// headers, both directions go through the same sequence: the colour table, then for each row a
// 16-bit length and the encoded row. Any change to the order or the widths on one side must be
// made on the other. The reader also accepts an older form whose headers are themselves packed
// bytes, chosen by file version.
constexpr char runs_mark = 'y';
constexpr char raw_mark = 'n';
constexpr int longest_run = 255;
// The most that the 16-bit length before each row can state.
constexpr std::size_t longest_encoded_row = UINT16_MAX;

constexpr std::size_t file_header_fields = 5;
constexpr std::size_t info_header_fields = 11;
// Files have always said this much more than the info size, where a BMP file would say 14; no reader uses it.
constexpr int stored_bits_offset = 4;

constexpr std::uint32_t builds_per_version = 10000;
// Compared with the file version divided by 10000: 301009999 gives 30100 and has packed headers,
// 301010000 gives 30101 and has lines.
constexpr std::uint32_t last_version_with_packed_headers = 30100;

// Numbers as the file states them, kept wide until `read_dib_record` has checked them and can
// narrow them.
struct dib_shape {
    std::int64_t width;
    std::int64_t height;
    std::int64_t depth;
};

bool write_dib_headers(stream& output, const dib& bitmap) {
    // For 8 bits this is 40 + 4 * 256 = 1064. The file size below counts the rows at full length,
    // not as they are encoded.
    const std::size_t info_size = dib_info_header_size + dib_color_entry_size * bitmap.colors.size();
    const std::size_t file_size = bmp_file_header_size + info_size + bitmap.bits.size();
    return wrtrec(output, format_text("%d %zu 0 0 %zu", bmp_file_type, file_size, info_size + stored_bits_offset)) &&
           wrtrec(output, format_text("%d %d %d 1 %d 0 %zu 0 0 0 0", dib_info_header_size, bitmap.width, bitmap.height,
                                      bitmap.depth, bitmap.bits.size()));
}

bool write_dib(stream& output, const dib& bitmap) {
    begin_packed_write();
    if (!write_dib_headers(output, bitmap) || !write_packed_bytes(output, color_table_bytes(bitmap)))
        return false;
    binary_reader rows(bitmap.bits);
    while (!rows.rest().empty()) {
        const std::string encoded = rle_encode_row(rows.take(dib_row_size(bitmap.width, bitmap.depth)));
        std::string length;
        put_u16(length, static_cast<std::uint32_t>(encoded.size()));
        // The size is tested before anything of the row is written, so a length that was cut to 16
        // bits never reaches the file.
        if (encoded.size() > longest_encoded_row || !write_packed_bytes(output, length + encoded))
            return false;
    }
    return end_packed_write(output);
}

// Empty unless the line has that many numbers.
std::vector<std::int64_t> read_number_line(stream& input, std::size_t count) {
    std::string line;
    if (read_record(input, line) != record_status::read)
        return {};
    text_scanner scanner(line);
    std::vector<std::int64_t> numbers;
    // Stops once it has enough numbers; whatever else is on the line is ignored. The count must be
    // above 0 for an empty result to mean failure.
    while (numbers.size() < count) {
        const std::optional<long long> number = scanner.long_integer();
        if (!number)
            return {};
        numbers.push_back(*number);
    }
    return numbers;
}

std::optional<dib_shape> read_packed_headers(stream& input) {
    const std::string bytes = read_packed_bytes(input, bmp_file_header_size + dib_info_header_size);
    if (bytes.size() < bmp_file_header_size + dib_info_header_size)
        return std::nullopt;
    binary_reader in(bytes);
    // Skips the file header and the size field of the info header, 18 bytes, to reach the width.
    in.take(bmp_file_header_size + sizeof(std::uint32_t));
    const std::int64_t width = in.s32();
    const std::int64_t height = in.s32();
    in.u16(); // planes
    return dib_shape{width, height, in.u16()};
}

std::optional<dib_shape> read_dib_headers(stream& input) {
    begin_packed_read(input);
    if (file_version() / builds_per_version <= last_version_with_packed_headers)
        return read_packed_headers(input);
    // Only the presence of five numbers matters here; their values are not used.
    if (read_number_line(input, file_header_fields).empty())
        return std::nullopt;
    const std::vector<std::int64_t> info = read_number_line(input, info_header_fields);
    if (info.empty())
        return std::nullopt;
    // Places in the line as `write_dib_headers` fills it: 0 is the header size, 3 the planes.
    return dib_shape{.width = info[1], .height = info[2], .depth = info[4]};
}

std::optional<std::string> read_row(stream& input, std::size_t row_size) {
    const std::string length_bytes = read_packed_bytes(input, sizeof(std::uint16_t));
    const std::size_t length = binary_reader(length_bytes).u16();
    const std::string encoded = read_packed_bytes(input, length);
    // Fewer bytes than the length promised means that the data ended early, and the row is refused
    // before decoding.
    return encoded.size() == length ? rle_decode_row(encoded, row_size) : std::nullopt;
}

} // namespace

bool write_dib_record(stream& output, const bitmap_picture& picture) {
    // A picture with a canvas is written from what is drawn there, at the least depth that keeps
    // its colours; `stored` is not looked at.
    if (picture.canvas)
        return write_dib(output, dib_from_image(picture_image(picture)));
    return write_dib(output, picture.stored);
}

bitmap_picture* read_dib_record(stream& input) {
    const std::optional<dib_shape> shape = read_dib_headers(input);
    // Has to come before the casts below, which rely on these ranges.
    if (!shape || !is_sound_dib_size(shape->width, shape->height) || !is_dib_depth(shape->depth))
        return nullptr;
    dib bitmap{static_cast<int>(shape->width), static_cast<int>(shape->height), static_cast<int>(shape->depth)};
    // 0 at 24 bits, where no table was written, and 1024 at 8 bits.
    const std::size_t table_size = static_cast<std::size_t>(dib_color_count(bitmap.depth)) * dib_color_entry_size;
    bitmap.colors = parse_color_table(read_packed_bytes(input, table_size), bitmap.depth);
    // The bits grow row by row, so that a header alone cannot claim much memory.
    for (int y = 0; y < bitmap.height; ++y) {
        const std::optional<std::string> row = read_row(input, dib_row_size(bitmap.width, bitmap.depth));
        if (!row)
            return nullptr;
        bitmap.bits += *row;
    }
    return new_bitmap_picture(std::move(bitmap));
}

std::string rle_encode_row(std::string_view row) {
    std::string encoded(1, runs_mark);
    char current = row.empty() ? '\0' : row.front();
    int count = 0;
    for (const char byte : row) {
        // Gives up on runs once another pair would pass the row's own length. For the bytes a, b,
        // c, d the pair for a makes `encoded` 3 long, and at c 3 + 2 > 4, so the row is stored
        // raw, one byte longer than it was.
        if (encoded.size() + 2 > row.size())
            return raw_mark + std::string(row);
        // A count must fit in a byte, so 300 equal bytes become a run of 255 and one of 45.
        if (byte != current || count == longest_run) {
            encoded.append({static_cast<char>(count), current});
            current = byte;
            count = 0;
        }
        ++count;
    }
    // The last run is still pending when the loop ends. An empty row comes out as the mark and a
    // pair with count 0.
    return encoded.append({static_cast<char>(count), current});
}

std::optional<std::string> rle_decode_row(std::string_view encoded, std::size_t row_size) {
    binary_reader in(encoded);
    std::string row;
    // Any first byte other than the raw mark is taken to begin runs. A raw row is full at once, so
    // the loop below is skipped.
    if (in.u8() == raw_mark)
        row = in.take(row_size);
    while (row.size() < row_size && !in.overrun()) {
        // The count is read in a statement of its own because the arguments of `append` have no
        // fixed order. A run that would pass the row's end is cut there, and a count of 0 adds
        // nothing but still uses up its two bytes.
        const std::size_t count = in.u8();
        row.append(std::min(count, row_size - row.size()), static_cast<char>(in.u8()));
    }
    if (in.overrun())
        return std::nullopt;
    return row;
}

} // namespace solvane
