// Converting bitmaps, and reading BMP data.
#include "graphics/pictures/dib.h"

#include "graphics/pictures/binary.h"

#include <unordered_map>

namespace solvane {

using platform::color;

namespace {

constexpr int true_color_depth = 24;
constexpr int most_table_colors = 256;
constexpr std::int64_t longest_side = 65535;
constexpr std::int64_t most_pixels = 1 << 26;
constexpr std::uint32_t core_header_size = 12;
constexpr std::size_t core_color_entry_size = 3;

struct info_header {
    std::int64_t width = 0;
    std::int64_t height = 0; // negative when the top row comes first
    int depth = 0;
    std::size_t table_entries = 0;
    std::size_t entry_size = dib_color_entry_size;
};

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
    return 8 - depth - x * depth % 8;
}

std::optional<info_header> read_info_header(binary_reader& in) {
    info_header header;
    const std::uint32_t size = in.u32();
    const bool is_core = size == core_header_size;
    header.width = is_core ? in.s16() : in.s32();
    header.height = is_core ? in.s16() : in.s32();
    in.u16(); // planes
    header.depth = in.u16();
    header.table_entries = dib_color_count(header.depth);
    if (is_core) {
        header.entry_size = core_color_entry_size;
        return header;
    }
    const bool compressed = in.u32() != 0;
    in.take(3 * sizeof(std::uint32_t)); // image size and resolution
    if (const std::uint32_t used = in.u32(); used != 0)
        header.table_entries = used;
    in.u32(); // important colours
    if (size != dib_info_header_size || compressed)
        return std::nullopt;
    return header;
}

// Rows of 16 and 32 bits become rows of 24.
std::string true_color_row(std::string_view row, int width, int depth) {
    const auto widen = [](unsigned five_bits) { return static_cast<std::uint8_t>((five_bits & 31) * 255 / 31); };
    binary_reader in(row);
    std::string result;
    for (int x = 0; x < width; ++x) {
        if (depth == 32) {
            put_color(result, color_at(in.take(4)));
        } else {
            const unsigned packed = in.u16();
            put_color(result, {widen(packed >> 10), widen(packed >> 5), widen(packed)});
        }
    }
    result.resize(dib_row_size(width, true_color_depth));
    return result;
}

void take_rows(dib& bitmap, std::string_view bits, const info_header& header) {
    const std::size_t row_size = dib_row_size(bitmap.width, header.depth);
    for (int y = 0; y < bitmap.height; ++y) {
        const std::string_view row = bits.substr((header.height < 0 ? bitmap.height - 1 - y : y) * row_size, row_size);
        if (header.depth == bitmap.depth)
            bitmap.bits += row;
        else
            bitmap.bits += true_color_row(row, bitmap.width, header.depth);
    }
}

} // namespace

int dib_color_count(int depth) {
    return depth >= 1 && depth <= 8 ? 1 << depth : 0;
}

std::size_t dib_row_size(int width, int depth) {
    return (static_cast<std::size_t>(width) * depth + 31) / 32 * 4;
}

bool is_dib_depth(std::int64_t depth) {
    return depth == 1 || depth == 4 || depth == 8 || depth == true_color_depth;
}

bool is_sound_dib_size(std::int64_t width, std::int64_t height) {
    return width > 0 && height > 0 && width <= longest_side && height <= longest_side && width * height <= most_pixels;
}

platform::image image_from_dib(const dib& bitmap) {
    platform::image picture({bitmap.width, bitmap.height});
    const std::size_t row_size = dib_row_size(bitmap.width, bitmap.depth);
    for (int y = 0; y < bitmap.height; ++y) {
        const auto* row =
            reinterpret_cast<const std::uint8_t*>(bitmap.bits.data()) + (bitmap.height - 1 - y) * row_size;
        for (int x = 0; x < bitmap.width; ++x) {
            const std::uint8_t* pixel = row + x * bitmap.depth / 8;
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
    std::unordered_map<std::uint32_t, int> indexes;
    for (const color pixel : picture.pixels) {
        if (indexes.try_emplace(pixel.packed(), static_cast<int>(indexes.size())).second)
            bitmap.colors.push_back(pixel);
        if (indexes.size() > most_table_colors)
            break;
    }
    for (const int depth : {8, 4, 1}) {
        if (std::ssize(indexes) <= dib_color_count(depth))
            bitmap.depth = depth;
    }
    bitmap.colors.resize(dib_color_count(bitmap.depth));
    for (int y = picture.height - 1; y >= 0; --y) {
        std::string row;
        for (int x = 0; x < picture.width; ++x) {
            if (bitmap.depth == true_color_depth) {
                put_color(row, picture.at(x, y));
                continue;
            }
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
    if (binary_reader(bytes).u16() == bmp_file_type) {
        in.take(bmp_file_header_size - sizeof(std::uint32_t));
        bits_offset = in.u32();
    }
    const std::optional<info_header> header = read_info_header(in);
    if (!header || !is_sound_dib_size(header->width, std::abs(header->height)))
        return std::nullopt;
    const bool is_wide = header->depth == 16 || header->depth == 32;
    if (!is_wide && !is_dib_depth(header->depth))
        return std::nullopt;

    dib bitmap{static_cast<int>(header->width), static_cast<int>(std::abs(header->height)),
               is_wide ? true_color_depth : header->depth};
    const std::size_t table_offset = bytes.size() - in.rest().size();
    const std::string_view table = in.take(header->table_entries * header->entry_size);
    if (bits_offset == 0)
        bits_offset = table_offset + table.size();
    const std::size_t bits_size = dib_row_size(bitmap.width, header->depth) * bitmap.height;
    if (in.overrun() || bits_offset < table_offset + table.size() || bits_offset + bits_size > bytes.size())
        return std::nullopt;

    bitmap.colors = parse_color_table(table, bitmap.depth, header->entry_size);
    take_rows(bitmap, bytes.substr(bits_offset), *header);
    if (length != nullptr)
        *length = bits_offset + bits_size;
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
    bytes.resize(dib_info_header_size);
    return bytes + color_table_bytes(bitmap) + bitmap.bits;
}

} // namespace solvane
