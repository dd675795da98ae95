// Converting bitmaps, and reading BMP data.
#include "graphics/pictures/dib.h"

#include "graphics/pictures/binary.h"
#include "graphics/pictures/bmp_runs.h"

#include <algorithm>
#include <array>
#include <bit>
#include <unordered_map>

namespace solvane {

using platform::color;

namespace {

// Reads BMP data into a `dib`, converts between a `dib` and an image, and writes a `dib` back as
// packed bytes. `parse_bmp` leads the reading: it takes the header, checks size and encoding,
// finds the colour table and then the bits, each step relying on the checks before it. Pixels of
// 16 and 32 bits are widened on the way in, so that a parsed bitmap has 1, 4, 8 or 24 bits a
// pixel. Rows are kept bottom first throughout, and whatever meets an image or a file with its top
// row first turns them over.
constexpr int true_color_depth = 24;
constexpr int most_table_colors = 256;
constexpr std::int64_t longest_side = 65535;
// Both limits hold at once: 65535 by 1024 is 67107840 pixels and passes, while 65535 by 1025 is
// 67173375 and does not.
constexpr std::int64_t most_pixels = 1 << 26;
constexpr std::uint32_t core_header_size = 12;
constexpr std::size_t core_color_entry_size = 3;

// Later headers begin with the same fields, then hold the colour masks (from 52 bytes, and alpha's from 56) and a
// colour space that the pixels can be shown without.
constexpr std::uint32_t windows_header_sizes[] = {dib_info_header_size, 52, 56, 108, 124};
constexpr std::uint32_t header_with_masks = 52;
constexpr std::uint32_t header_with_alpha_mask = 56;

enum class bmp_compression : std::uint32_t { none = 0, runs_of_8_bits = 1, runs_of_4_bits = 2, bit_fields = 3 };

// Red, green and blue. Without masks of their own, 16 bits are five for each colour and 32 bits are eight.
using color_masks = std::array<std::uint32_t, 3>;
constexpr color_masks masks_of_16_bits{0x7C00, 0x03E0, 0x001F};
constexpr color_masks masks_of_32_bits{0xFF0000, 0x00FF00, 0x0000FF};

struct info_header {
    // Wider than the 32 bits of the file, so that the absolute value of a height of -2147483648
    // still fits.
    std::int64_t width = 0;
    std::int64_t height = 0; // negative when the top row comes first
    int depth = 0;
    bmp_compression compression = bmp_compression::none;
    color_masks masks{};
    std::uint32_t alpha_mask = 0; // not shown, but it may share no bits with the colours
    // As the file states it, which may be more or less than the depth calls for. It says how far
    // to step over the table, not how many colours the bitmap gets.
    std::size_t table_entries = 0;
    std::size_t entry_size = dib_color_entry_size;
};

// Blue and green go into variables first because the bytes come in the opposite order to the
// members of the colour. A fourth byte, if there is one, is left unread.
color color_at(std::string_view blue_green_red) {
    binary_reader in(blue_green_red);
    const std::uint8_t blue = in.u8();
    const std::uint8_t green = in.u8();
    return {in.u8(), green, blue};
}

void put_color(std::string& bytes, color value) {
    bytes.append({static_cast<char>(value.blue), static_cast<char>(value.green), static_cast<char>(value.red)});
}

// The leftmost pixel is in the highest bits of a byte.
int shift_of_pixel(int x, int depth) {
    // At 4 bits, pixel 2 gives 8 - 4 - 0 = 4, the high half of its byte, and pixel 3 gives 8 - 4 -
    // 4 = 0, the low half.
    return 8 - depth - x * depth % 8;
}

bool is_wide_depth(int depth) {
    return depth == 16 || depth == 32;
}

color_masks default_masks(int depth) {
    return depth == 16 ? masks_of_16_bits : masks_of_32_bits;
}

// The size field has been read already. This header has no compression field and no count of
// colours, so the bits are plain and the table is full for its depth.
info_header read_core_header(binary_reader& in) {
    info_header header;
    header.width = in.s16();
    header.height = in.s16();
    in.u16(); // planes
    header.depth = in.u16();
    header.masks = default_masks(header.depth);
    header.table_entries = dib_color_count(header.depth);
    header.entry_size = core_color_entry_size;
    return header;
}

void read_masks(binary_reader& in, bool with_alpha, info_header& header) {
    for (std::uint32_t& mask : header.masks)
        mask = in.u32();
    if (with_alpha)
        header.alpha_mask = in.u32();
}

std::optional<info_header> read_info_header(binary_reader& in) {
    const std::uint32_t size = in.u32();
    if (size == core_header_size)
        return read_core_header(in);
    if (std::ranges::find(windows_header_sizes, size) == std::end(windows_header_sizes))
        return std::nullopt;
    // The rest of the header gets a reader of its own, so that `in` stands right after the header
    // however many of its fields are read. For a size of 40 that is 36 bytes.
    binary_reader fields(in.take(size - sizeof size));
    info_header header;
    header.width = fields.s32();
    header.height = fields.s32();
    fields.u16(); // planes
    header.depth = fields.u16();
    header.compression = static_cast<bmp_compression>(fields.u32());
    fields.take(3 * sizeof(std::uint32_t)); // image size and resolution
    header.table_entries = dib_color_count(header.depth);
    // A count of 0 stands for the full table of the depth. Any other count is taken as it is, even
    // at depths that need no table, since those entries still lie before the bits.
    if (const std::uint32_t used = fields.u32(); used != 0)
        header.table_entries = used;
    fields.u32(); // important colours
    // Set for every depth, though used only for 16 and 32 bits, and replaced below when the file
    // brings masks of its own.
    header.masks = default_masks(header.depth);
    // The shortest header is followed by its masks.
    if (header.compression == bmp_compression::bit_fields)
        read_masks(size >= header_with_masks ? fields : in, size >= header_with_alpha_mask, header);
    return header;
}

// With the mask shifted down to bit 0, adding 1 to an unbroken run of ones clears them all: 0x1F &
// 0x20 is 0, but 5 & 6 is 4, so 101 is refused. The mask must not be 0, as the shift would then be
// by all 32 bits.
bool is_one_piece(std::uint32_t mask) {
    const std::uint32_t lowest = mask >> std::countr_zero(mask);
    return (lowest & (lowest + 1)) == 0;
}

// Each colour has bits of its own, side by side within the pixel.
bool are_sound_masks(const info_header& header) {
    // Computed in 64 bits because a shift by 32 is undefined for a 32-bit value. The depth is 16
    // or 32 here, as the caller checks that first.
    const std::uint64_t pixel = (std::uint64_t{1} << header.depth) - 1;
    std::uint64_t taken = 0;
    for (const std::uint32_t mask : {header.masks[0], header.masks[1], header.masks[2], header.alpha_mask}) {
        if ((mask & taken) != 0 || (mask & ~pixel) != 0 || (mask != 0 && !is_one_piece(mask)))
            return false;
        taken |= mask;
    }
    // Alpha may have no bits, but red, green and blue must each have some.
    return std::ranges::find(header.masks, 0U) == header.masks.end();
}

// Runs are only stored bottom row first.
bool is_sound_encoding(const info_header& header) {
    switch (header.compression) {
    case bmp_compression::none: return is_dib_depth(header.depth) || is_wide_depth(header.depth);
    case bmp_compression::runs_of_8_bits: return header.depth == 8 && header.height > 0;
    case bmp_compression::runs_of_4_bits: return header.depth == 4 && header.height > 0;
    case bmp_compression::bit_fields: return is_wide_depth(header.depth) && are_sound_masks(header);
    }
    // The compression is cast from the file's number unchecked, so a value that the enumeration
    // does not name gets here and is refused.
    return false;
}

bool is_run_length(bmp_compression compression) {
    return compression == bmp_compression::runs_of_8_bits || compression == bmp_compression::runs_of_4_bits;
}

// Rows of 16 and 32 bits become rows of 24.
std::string true_color_row(std::string_view row, int width, const info_header& header) {
    const auto& [red, green, blue] = header.masks;
    binary_reader in(row);
    std::string result;
    for (int x = 0; x < width; ++x) {
        const std::uint32_t pixel = header.depth == 32 ? in.u32() : in.u16();
        put_color(result, {channel_value(pixel, red), channel_value(pixel, green), channel_value(pixel, blue)});
    }
    // Adds the zeros that pad the row: 5 pixels are 15 bytes, and the row takes 16.
    result.resize(dib_row_size(width, true_color_depth));
    return result;
}

// The bits must hold every row in full, which `take_bits` makes sure of.
void take_rows(dib& bitmap, std::string_view bits, const info_header& header) {
    const std::size_t row_size = dib_row_size(bitmap.width, header.depth);
    for (int y = 0; y < bitmap.height; ++y) {
        // With the top row first, the source is read from its end: for a height of 3, y = 0 takes
        // row 2. Either way the result is bottom row first.
        const std::string_view row = bits.substr((header.height < 0 ? bitmap.height - 1 - y : y) * row_size, row_size);
        if (header.depth == bitmap.depth)
            bitmap.bits += row;
        else
            bitmap.bits += true_color_row(row, bitmap.width, header);
    }
}

// The number of bytes that the bits take; nothing when they are cut short.
std::optional<std::size_t> take_bits(dib& bitmap, std::string_view bits, const info_header& header) {
    // Only decoding tells how many bytes the runs take, so the length comes from the decoder.
    if (is_run_length(header.compression)) {
        std::optional<decoded_runs> decoded = decode_bmp_runs(bits, bitmap.width, bitmap.height, header.depth);
        if (!decoded)
            return std::nullopt;
        bitmap.bits = std::move(decoded->rows);
        return decoded->used;
    }
    // Measured at the file's depth, not the bitmap's: 5 pixels of 16 bits take 12 bytes here,
    // though they are kept as a row of 16.
    const std::size_t size = dib_row_size(bitmap.width, header.depth) * bitmap.height;
    if (size > bits.size())
        return std::nullopt;
    take_rows(bitmap, bits, header);
    return size;
}

} // namespace

// A channel spans its mask from the lowest bit to the highest, so that no mask can leave it without bits; one of fewer
// than eight bits repeats them until it has eight, so that its largest value becomes 255.
std::uint8_t channel_value(std::uint32_t pixel, std::uint32_t mask) {
    // Without this, the shift below would be by 32 bits, which is undefined.
    if (mask == 0)
        return 0;
    const int lowest = std::countr_zero(mask);
    const int bits = std::bit_width(mask) - lowest;
    const std::uint32_t value = (pixel & mask) >> lowest;
    // Wider channels keep their eight highest bits.
    if (bits >= 8)
        return static_cast<std::uint8_t>(value >> (bits - 8));
    std::uint32_t repeated = 0;
    int filled = 0;
    // Five bits with the value 16 become 1000010000, ten bits, after two rounds. Dropping the
    // lowest two leaves 132, and 31 becomes 255 in the same way.
    for (; filled < 8; filled += bits)
        repeated = repeated << bits | value;
    return static_cast<std::uint8_t>(repeated >> (filled - 8));
}

int dib_color_count(int depth) {
    return depth >= 1 && depth <= 8 ? 1 << depth : 0;
}

std::size_t dib_row_size(int width, int depth) {
    // Rounds up to whole 32-bit units: 33 pixels of 1 bit give 64 / 32 = 2 units, or 8 bytes.
    return (static_cast<std::size_t>(width) * depth + 31) / 32 * 4;
}

bool is_dib_depth(std::int64_t depth) {
    return depth == 1 || depth == 4 || depth == 8 || depth == true_color_depth;
}

bool is_sound_dib_size(std::int64_t width, std::int64_t height) {
    // The sides are compared before they are multiplied, so that the product cannot overflow
    // whatever the caller passes.
    return width > 0 && height > 0 && width <= longest_side && height <= longest_side && width * height <= most_pixels;
}

// Relies on `bits` holding all rows at full size and, below 24 bits, on a table of exactly
// `dib_color_count` entries; neither is checked here.
platform::image image_from_dib(const dib& bitmap) {
    platform::image picture({bitmap.width, bitmap.height});
    const std::size_t row_size = dib_row_size(bitmap.width, bitmap.depth);
    for (int y = 0; y < bitmap.height; ++y) {
        const auto* row =
            reinterpret_cast<const std::uint8_t*>(bitmap.bits.data()) + (bitmap.height - 1 - y) * row_size;
        for (int x = 0; x < bitmap.width; ++x) {
            const std::uint8_t* pixel = row + x * bitmap.depth / 8;
            // File order is blue, green, red. At lower depths the shift leaves the pixels to the
            // left in the higher bits, and the remainder by the table size drops them: for 0xAB at
            // 4 bits, pixel 1 is 0xAB % 16 = 0xB.
            if (bitmap.depth == true_color_depth)
                picture.at(x, y) = {pixel[2], pixel[1], pixel[0]};
            else
                picture.at(x, y) = bitmap.colors[(*pixel >> shift_of_pixel(x, bitmap.depth)) % bitmap.colors.size()];
        }
    }
    return picture;
}

dib dib_from_image(const platform::image& picture) {
    dib bitmap{picture.width, picture.height};
    // From packed colour to its place in the table, numbered in the order in which colours first
    // appear. The insertion succeeds only for a new colour, which keeps the map and `colors` in
    // step.
    std::unordered_map<std::uint32_t, int> indexes;
    for (const color pixel : picture.pixels) {
        if (indexes.try_emplace(pixel.packed(), static_cast<int>(indexes.size())).second)
            bitmap.colors.push_back(pixel);
        // The 257th colour already rules out a table, so the remaining pixels need no look.
        if (indexes.size() > most_table_colors)
            break;
    }
    // Goes from the largest table to the smallest, so the last depth that fits wins: 3 colours fit
    // 8 and 4 bits but not 1, giving 4. When none fits, the depth stays at its default of 24.
    for (const int depth : {8, 4, 1}) {
        if (std::ssize(indexes) <= dib_color_count(depth))
            bitmap.depth = depth;
    }
    // Fills the table up to its full size or, at 24 bits, empties it of the colours gathered
    // above.
    bitmap.colors.resize(dib_color_count(bitmap.depth));
    for (int y = picture.height - 1; y >= 0; --y) {
        std::string row;
        for (int x = 0; x < picture.width; ++x) {
            if (bitmap.depth == true_color_depth) {
                put_color(row, picture.at(x, y));
                continue;
            }
            // Grows the row by a zero byte whenever a pixel starts a new one, so that the index
            // can be added with a plain OR. At 4 bits, pixels 0 and 1 share the first byte.
            row.resize(x * bitmap.depth / 8 + 1);
            row.back() =
                static_cast<char>(row.back() | indexes[picture.at(x, y).packed()] << shift_of_pixel(x, bitmap.depth));
        }
        row.resize(dib_row_size(picture.width, bitmap.depth));
        bitmap.bits += row;
    }
    return bitmap;
}

std::optional<dib> parse_bmp(std::string_view bytes, std::size_t* length) {
    binary_reader in(bytes);
    std::size_t bits_offset = 0;
    // Looks ahead with a separate reader, so that `in` has not moved when there is no file header.
    // No accepted info header size begins with these two bytes.
    if (binary_reader(bytes).u16() == bmp_file_type) {
        // Leaves the reader at the last field of the file header, the offset of the bits.
        in.take(bmp_file_header_size - sizeof(std::uint32_t));
        bits_offset = in.u32();
    }
    const std::optional<info_header> header = read_info_header(in);
    if (!header || !is_sound_dib_size(header->width, std::abs(header->height)) || !is_sound_encoding(*header))
        return std::nullopt;

    // The size check above makes both casts to `int` lossless.
    dib bitmap{static_cast<int>(header->width), static_cast<int>(std::abs(header->height)),
               is_wide_depth(header->depth) ? true_color_depth : header->depth};
    const std::size_t table_offset = bytes.size() - in.rest().size();
    const std::string_view table = in.take(header->table_entries * header->entry_size);
    // Without an offset, the bits follow the table directly.
    if (bits_offset == 0)
        bits_offset = table_offset + table.size();
    // A gap between table and bits is allowed, an overlap is not. The last test also keeps
    // `substr` from throwing.
    if (in.overrun() || bits_offset < table_offset + table.size() || bits_offset > bytes.size())
        return std::nullopt;

    // Uses the depth after widening, so a table that came with 16, 24 or 32 bits is dropped.
    bitmap.colors = parse_color_table(table, bitmap.depth, header->entry_size);
    const std::optional<std::size_t> bits_size = take_bits(bitmap, bytes.substr(bits_offset), *header);
    if (!bits_size)
        return std::nullopt;
    // Counted from the start of `bytes`, with headers, table and any gap. Left untouched on
    // failure.
    if (length != nullptr)
        *length = bits_offset + *bits_size;
    return bitmap;
}

std::string color_table_bytes(const dib& bitmap) {
    std::string bytes;
    for (const color entry : bitmap.colors) {
        put_color(bytes, entry);
        bytes += '\0';
    }
    return bytes;
}

std::vector<color> parse_color_table(std::string_view bytes, int depth, std::size_t entry_size) {
    binary_reader in(bytes);
    std::vector<color> colors(dib_color_count(depth));
    for (color& entry : colors)
        entry = color_at(in.take(entry_size));
    return colors;
}

std::string packed_dib_bytes(const dib& bitmap) {
    std::string bytes;
    put_u32(bytes, dib_info_header_size);
    put_u32(bytes, bitmap.width);
    put_u32(bytes, bitmap.height);
    put_u16(bytes, 1); // planes
    put_u16(bytes, bitmap.depth);
    // Not compressed, so neither the size of the bits nor a resolution is needed.
    bytes.append(4 * sizeof(std::uint32_t), '\0');
    // 0 would mean the whole table too, but some readers take it for none.
    put_u32(bytes, static_cast<std::uint32_t>(bitmap.colors.size()));
    // The fields so far are 36 bytes; the four zeros added here are the count of important
    // colours.
    bytes.resize(dib_info_header_size);
    return bytes + color_table_bytes(bitmap) + bitmap.bits;
}

} // namespace solvane
