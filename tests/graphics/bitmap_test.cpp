// Bitmaps: BMP files as ImageMagick makes and reads them, packed text, and the stored record.
#include "core/base/stream.h"
#include "core/files/file_version.h"
#include "graphics/pictures/binary.h"
#include "graphics/pictures/bitmap_picture.h"
#include "graphics/pictures/dib_record.h"
#include "graphics/pictures/packed_text.h"
#include "support/run_tool.h"
#include "support/temporary_folder.h"

#include <gmock/gmock.h>

namespace solvane {
namespace {

using namespace std::string_literals;
using owned_picture = std::unique_ptr<bitmap_picture>;

// Checks how bitmaps are read, decoded and stored, mostly against what ImageMagick decodes from
// the same bytes. Files come straight from convert, from convert with a header field changed, or
// from bmp_parts by way of bmp_bytes. They are parsed to a dib, turned into an image and flattened
// here to plain RGB bytes, which needs platform::color to be three bytes in that order. The last
// tests cover packed text and the stored record, which is read under a chosen file version.
std::string rgb_bytes(const platform::image& picture) {
    return {reinterpret_cast<const char*>(picture.pixels.data()), picture.pixels.size() * sizeof(platform::color)};
}

// Drops the carriage returns, so that expected texts can be written with plain line feeds.
std::string lines_of(const stream& output) {
    std::string text = output.bytes();
    std::erase(text, '\r');
    return text;
}

// Packs the first byte in a call of its own, so that a group of three is split between two calls
// and the state kept between them is tested. The text must not be empty, since substr(1) would
// throw. The end call writes the last, unfinished group.
std::string packed(std::string_view bytes) {
    stream output;
    begin_packed_write();
    EXPECT_TRUE(write_packed_bytes(output, bytes.substr(0, 1)) && write_packed_bytes(output, bytes.substr(1)) &&
                end_packed_write(output));
    return lines_of(output);
}

// Reads a record as a file of the given version would have it. The scope must last until the read
// is over. A refused record gives a null pointer.
owned_picture read_record_text(std::string text, std::uint32_t version = current_file_version) {
    const file_version_scope scope(version);
    stream input(std::move(text));
    return owned_picture(read_dib_record(input));
}

// Red, with one blue pixel at the top left. Three pixels of 24 bits take 9 bytes, padded to 12, so
// the file has 54 + 2 * 12 = 78 bytes. The blue pixel lies in the second stored row, since the
// bottom row comes first.
std::string small_bmp() {
    return test::run_tool("convert -size 3x2 xc:red -fill blue -draw 'point 0,0' -type TrueColor BMP3:-");
}

// Fields of a BMP file, and what its compression field says.
constexpr std::size_t header_size_at = 14;
// Offsets count from the start of the file: 14 bytes of file header, then 4 for the header's size
// and 4 for the width give 22.
constexpr std::size_t height_at = 22;
constexpr std::size_t depth_at = 28;
constexpr std::size_t compression_at = 30;
// The oldest header has a width and height of two bytes each, so its depth comes earlier: 14 + 4 +
// 2 + 2 + 2 = 24.
constexpr std::size_t core_depth_at = 24;
constexpr std::uint32_t as_rows = 0;
constexpr std::uint32_t runs_of_8_bits = 1;
constexpr std::uint32_t runs_of_4_bits = 2;
constexpr std::uint32_t bit_fields = 3;

// Takes numbers instead of a literal, so that zero bytes need no care. Each value is cut to its
// lowest 8 bits.
std::string bytes(std::initializer_list<int> values) {
    std::string result;
    for (const int value : values)
        result += static_cast<char>(value);
    return result;
}

std::string words(std::initializer_list<std::uint32_t> values) {
    std::string result;
    for (const std::uint32_t value : values)
        put_u32(result, value);
    return result;
}

// Reads four bytes whatever the field's width, so callers mask a field of 16 bits with 0xFFFF.
std::uint32_t field(std::string_view file, std::size_t offset) {
    return binary_reader(file.substr(offset)).u32();
}

// Overwrites four bytes in place; the length of the file and the other offsets stay valid.
void change_field(std::string& file, std::size_t offset, std::uint32_t value) {
    file.replace(offset, sizeof value, words({value}));
}

// Black, red, lime and blue.
const std::string four_colors = words({0x000000, 0xFF0000, 0x00FF00, 0x0000FF});

// A BMP file made by hand. The masks come within a longer header, or after the shortest one.
struct bmp_parts {
    std::int32_t width = 5;
    // Signed, because a negative height means that the top row is stored first.
    std::int32_t height = 3;
    int depth = 8;
    std::uint32_t compression = runs_of_8_bits;
    // The run tests spell these out for the default bitmap of 5 by 3 pixels, starting with the
    // bottom row.
    std::string bits;
    std::string masks;
    std::uint32_t header_size = dib_info_header_size;
    std::string table = four_colors;
};

// Puts the parts together in file order: file header, info header, masks, colour table, bits. The
// sizes and offsets are worked out from the parts, so a test can damage one of them and leave the
// rest consistent.
std::string bmp_bytes(const bmp_parts& parts) {
    std::string info =
        words({parts.header_size, static_cast<std::uint32_t>(parts.width), static_cast<std::uint32_t>(parts.height)});
    put_u16(info, 1);
    put_u16(info, parts.depth);
    // Above 8 bits a pixel holds its colour itself, so the table is left out even though the parts
    // have one by default.
    const std::string table = parts.depth <= 8 ? parts.table : "";
    info += words({parts.compression, 0, 0, 0, static_cast<std::uint32_t>(table.size() / dib_color_entry_size), 0});
    info += parts.masks;
    // Longer headers are filled up with zeros after the masks. With the header of 40 bytes the
    // masks reach to 52, and the larger size is kept so that they are not cut off.
    info.resize(std::max<std::size_t>(info.size(), parts.header_size));
    // With the default parts this is 14 + 40 + 16 = 70.
    const std::size_t bits_offset = bmp_file_header_size + info.size() + table.size();
    std::string file = "BM" + words({static_cast<std::uint32_t>(bits_offset + parts.bits.size()), 0,
                                     static_cast<std::uint32_t>(bits_offset)});
    return file + info + table + parts.bits;
}

std::string decoded_by_imagemagick(const std::string& path) {
    return test::run_tool("convert " + path + " -depth 8 RGB:- 2>/dev/null");
}

// Made with distinct colours, and rows of one colour for the runs; its odd width pads every row.
std::string make_fixture(const test::temporary_folder& folder) {
    const std::string path = folder.path("fixture.png");
    // The fixed seed gives the same picture in each run. The two pieces stand one above the other
    // and make 33 by 19 pixels; at 24 bits a row of 99 bytes is padded to 100.
    test::run_tool("convert -seed 1 -size 33x12 plasma: -size 33x7 xc:#2060A0 -append -depth 8 " + path);
    return path;
}

// Convert writes no runs of 4 bits, so these are made from its rows: a few pixels as they are, then runs.
std::string runs_of_4_bits_of(const dib& bitmap) {
    // The number is odd, so the last byte holds one pixel and an empty half. It must be at least
    // 3, because 0, 1 and 2 after a zero byte are codes.
    constexpr int pixels_as_they_are = 5;
    std::string runs;
    for (int y = 0; y < bitmap.height; ++y) {
        // Rows are padded, so the step is the full row size: 33 pixels need 17 bytes and take 20.
        const std::string_view row = std::string_view(bitmap.bits).substr(y * dib_row_size(bitmap.width, 4));
        // The pixel with the even number is in the upper half of its byte.
        const auto pixel = [row](int x) { return static_cast<std::uint8_t>(row[x / 2]) >> (x % 2 == 0 ? 4 : 0) & 15; };
        runs += bytes({0, pixels_as_they_are});
        for (int x = 0; x < pixels_as_they_are; x += 2)
            runs += static_cast<char>(pixel(x) << 4 | (x + 1 < pixels_as_they_are ? pixel(x + 1) : 0));
        // Five pixels fill three bytes, and a fourth makes the two whole words that the format
        // asks for.
        runs += '\0'; // to a whole word
        for (int x = pixels_as_they_are; x < bitmap.width;) {
            int count = 1;
            // A count is one byte, so a longer run is split at 255.
            while (x + count < bitmap.width && count < UINT8_MAX && pixel(x + count) == pixel(x))
                ++count;
            // Multiplying by 17 puts the colour in both halves of the byte: 3 becomes 0x33. A run
            // takes its pixels from the two halves in turn.
            runs += bytes({count, pixel(x) * 17});
            x += count;
        }
        // The pair 0, 0 ends a line, and 0, 1 ends the bitmap after the last one.
        runs += bytes({0, y + 1 < bitmap.height ? 0 : 1});
    }
    return runs;
}

TEST(bmp_file, every_depth_and_header_matches_imagemagick_and_survives_storing) {
    const test::temporary_folder folder;
    const std::string path = folder.path("a.bmp");
    const std::pair<int, const char*> depths[] = {
        {1, "-monochrome"}, {4, "-colors 12 -type Palette"}, {8, "-colors 200 -type Palette"}, {24, "-type TrueColor"}};
    for (const std::string header : {"BMP3:", "BMP2:"}) {
        for (const auto& [depth, options] : depths) {
            SCOPED_TRACE(header + options);
            test::run_tool("convert -seed 1 -size 33x19 plasma: -depth 8 "s + options + " -compress none " + header +
                           path);
            const owned_picture picture(load_bmp_file(path));
            ASSERT_TRUE(picture);
            EXPECT_EQ(picture->stored.depth, depth);
            EXPECT_EQ(rgb_bytes(picture_image(*picture)), test::run_tool("convert " + path + " -depth 8 RGB:-"));
            // Going from image to dib and back may choose another depth, so the pixels are
            // compared and not the dibs.
            EXPECT_EQ(image_from_dib(dib_from_image(picture_image(*picture))), picture_image(*picture));

            stream stored;
            ASSERT_TRUE(write_dib_record(stored, *picture));
            // The record must return the stored form itself, with its depth and table, and not
            // just an equal picture.
            EXPECT_EQ(read_record_text(stored.bytes())->stored, picture->stored);
        }
    }
}

TEST(bmp_file, what_is_unsound_is_refused) {
    const std::string good = small_bmp();
    // Works on a copy and replaces as many bytes as it is given, so each check below damages one
    // field of a sound file.
    const auto changed = [&good](std::size_t offset, const std::string& bytes) {
        return std::string(good).replace(offset, bytes.size(), bytes);
    };
    EXPECT_FALSE(parse_bmp(good.substr(0, good.size() - 1)));
    EXPECT_FALSE(parse_bmp(changed(10, "\xFF\xFF\xFF\x7F"))) << "bits beyond the end";
    EXPECT_FALSE(parse_bmp(changed(14, "\x7C"))) << "a later header than the file holds";
    // At 24 bits, 0x7FFFFFFF pixels need a row far larger than 32 bits can count, so the size must
    // not be allowed to wrap around.
    EXPECT_FALSE(parse_bmp(changed(18, "\xFF\xFF\xFF\x7F"))) << "width";
    EXPECT_FALSE(parse_bmp(changed(30, "\x01"))) << "runs of 8 bits at 24";
    // Four bytes for each of 0xFFFFFFFF colours would also wrap around in 32 bits.
    EXPECT_FALSE(parse_bmp(changed(46, "\xFF\xFF\xFF\xFF"))) << "colours used";

    EXPECT_EQ(parse_bmp(good.substr(bmp_file_header_size)), parse_bmp(good)) << "no file header";
    // The height becomes -2. The rows keep their places in the file, so the blue pixel in the
    // second stored row now shows in row 1.
    EXPECT_EQ(image_from_dib(*parse_bmp(changed(22, "\xFE\xFF\xFF\xFF"))).at(0, 1), (platform::color{0, 0, 255}))
        << "top row first";
}

// What convert writes today, and the headers and encodings that it reads but does not write, made from its files.
struct written_today {
    std::string options;
    std::uint32_t header_size;
    std::uint32_t depth;
    std::uint32_t compression;
    // Offset 0 is free to mean "none", because it holds the letters BM, which no case changes.
    std::size_t changed_at = 0; // none when 0
    std::uint32_t changed_to = 0;
    int tolerance = 0;
};

// Compares channel by channel. The bytes are made unsigned first: as signed characters 127 and 128
// would seem 255 apart.
bool is_within(std::string_view ours, std::string_view theirs, int tolerance) {
    return ours.size() == theirs.size() && std::ranges::equal(ours, theirs, [tolerance](char a, char b) {
               return std::abs(static_cast<std::uint8_t>(a) - static_cast<std::uint8_t>(b)) <= tolerance;
           });
}

// Alpha rises from 0 at the left edge to 32/33 at the right, so a decoder that let it affect the
// colours would be caught.
constexpr const char* with_alpha = "-alpha set -channel A -fx i/w +channel ";

TEST(bmp_file, what_imagemagick_writes_today_is_shown_as_it_decodes_it) {
    if (!test::has_tool("convert"))
        GTEST_SKIP() << "no convert";
    const test::temporary_folder folder;
    const std::string fixture = make_fixture(folder);
    const std::string path = folder.path("today.bmp");
    const std::string rgb565 = "-type TrueColor -define bmp:subtype=RGB565 BMP:";
    const std::string argb32 = with_alpha + "-define bmp:subtype=ARGB32 BMP:"s;
    // In the longer headers the masks begin at offset 14 + 40 = 54, which is also where they
    // follow the shortest header. That is why changing the size field alone gives a valid file:
    // the offset of the bits still points past the old header.
    const written_today files[] = {
        {"-type TrueColor BMP:", 124, 24, as_rows},
        {"-colors 200 -type Palette -compress none BMP:", 124, 8, as_rows},
        {"-colors 200 -type Palette BMP:", 124, 8, runs_of_8_bits},
        {"-colors 12 -type Palette BMP:", 124, 4, as_rows},
        {"-monochrome BMP:", 108, 1, as_rows},
        {"-colors 200 -type Palette -compress RLE BMP3:", 40, 8, runs_of_8_bits},
        // Even with 12 colours it writes runs of 8 bits.
        {"-colors 12 -type Palette -compress RLE BMP3:", 40, 8, runs_of_8_bits},
        {rgb565, 124, 16, bit_fields},
        {"-type TrueColor -define bmp:subtype=RGB555 BMP:", 124, 16, bit_fields},
        // Sixteen bits without masks are 5-5-5, and 32 bits 8-8-8.
        {"-type TrueColor -define bmp:subtype=RGB555 BMP:", 124, 16, as_rows, compression_at, as_rows},
        {argb32, 124, 32, as_rows, compression_at, as_rows},
        // The masks after the shortest header, and within each longer one.
        {rgb565, 40, 16, bit_fields, header_size_at, 40},
        {rgb565, 52, 16, bit_fields, header_size_at, 52},
        {rgb565, 56, 16, bit_fields, header_size_at, 56},
        {rgb565, 108, 16, bit_fields, header_size_at, 108},
        // The top row first.
        {rgb565, 124, 16, bit_fields, height_at, static_cast<std::uint32_t>(-19)},
        {argb32, 124, 32, bit_fields},
        {argb32, 56, 32, bit_fields, header_size_at, 56},
        {argb32, 40, 32, bit_fields, header_size_at, 40},
        {with_alpha + "-define bmp:subtype=RGBA32 BMP:"s, 124, 32, bit_fields},
        {with_alpha + "-define bmp:subtype=ARGB1555 BMP:"s, 124, 16, bit_fields},
        // Convert widens four bits by a shift, which makes white 240; repeating them keeps it 255.
        {with_alpha + "-define bmp:subtype=ARGB4444 BMP:"s, 124, 16, bit_fields, 0, 0, 15},
    };
    for (const written_today& file : files) {
        SCOPED_TRACE(file.options + (file.changed_at == 0 ? "" : " changed at " + std::to_string(file.changed_at)));
        std::string bytes = test::run_tool("convert " + fixture + " " + file.options + "-");
        // The options end with the format's prefix, and the "-" after it sends the file to the
        // standard output.
        if (file.changed_at != 0)
            change_field(bytes, file.changed_at, file.changed_to);
        EXPECT_EQ(field(bytes, header_size_at), file.header_size);
        // The two bytes above the depth are already the start of the compression field, and are
        // masked off.
        EXPECT_EQ(field(bytes, depth_at) & 0xFFFF, file.depth);
        EXPECT_EQ(field(bytes, compression_at), file.compression);
        // The changed file is written out, so that both decoders read the same bytes.
        folder.write("today.bmp", bytes);

        const owned_picture picture(load_bmp_file(path));
        ASSERT_TRUE(picture);
        // A four-bit value v becomes 17 * v here and 16 * v in convert. They differ by v, at most
        // 15, which is the tolerance given.
        if (file.tolerance == 0)
            EXPECT_EQ(rgb_bytes(picture_image(*picture)), decoded_by_imagemagick(path));
        else
            EXPECT_TRUE(is_within(rgb_bytes(picture_image(*picture)), decoded_by_imagemagick(path), file.tolerance));
        stream stored;
        ASSERT_TRUE(write_dib_record(stored, *picture));
        EXPECT_EQ(read_record_text(stored.bytes())->stored, picture->stored);
    }
}

// The same pixels behind the oldest header: 12 bytes, with no compression and no masks, and colour entries of three
// bytes. Convert writes it only up to 24 bits, so it is made from the files of a later header.
std::string with_core_header(std::string_view file) {
    constexpr std::size_t bits_offset_at = 10;
    constexpr std::size_t colors_used_at = 46;
    constexpr std::uint32_t core_header_size = 12;
    const int depth = static_cast<int>(field(file, depth_at) & 0xFFFF);
    // The table begins right behind the header, whose length is taken from the file: 14 + 40 = 54
    // for the header of 40 bytes.
    binary_reader table(file.substr(header_size_at + field(file, header_size_at)));
    std::string colors;
    for (std::uint32_t i = 0; i < field(file, colors_used_at); ++i)
        colors += table.take(dib_color_entry_size).substr(0, 3);
    // This header has no room for a number of colours, so the table must be complete. With 12
    // colours at 4 bits it is filled with black to 16 entries, or 48 bytes.
    colors.resize(3 * dib_color_count(depth), '\0');
    std::string info = words({core_header_size});
    // Width and height shrink from four bytes to two.
    for (const std::size_t at : {header_size_at + 4, height_at})
        put_u16(info, field(file, at));
    put_u16(info, 1);
    put_u16(info, depth);
    // The rows are laid out alike under both headers, and are copied from the offset that the old
    // file gives.
    const std::string_view bits = file.substr(field(file, bits_offset_at));
    const std::size_t offset = bmp_file_header_size + info.size() + colors.size();
    return "BM" + words({static_cast<std::uint32_t>(offset + bits.size()), 0, static_cast<std::uint32_t>(offset)}) +
           info + colors + std::string(bits);
}

TEST(bmp_file, the_oldest_header_is_read_at_every_depth_as_imagemagick_reads_it) {
    if (!test::has_tool("convert"))
        GTEST_SKIP() << "no convert";
    const test::temporary_folder folder;
    const std::string fixture = make_fixture(folder);
    const std::pair<int, std::string> files[] = {
        {1, "-monochrome BMP3:"},
        {4, "-colors 12 -type Palette -compress none BMP3:"},
        {8, "-colors 200 -type Palette -compress none BMP3:"},
        // Without masks of their own, 16 bits are 5-5-5 and 32 bits 8-8-8, whatever the highest bits hold.
        {16, "-type TrueColor -define bmp:subtype=RGB555 BMP:"},
        {24, "-type TrueColor BMP3:"},
        {32, with_alpha + "-define bmp:subtype=ARGB32 BMP:"s},
    };
    for (const auto& [depth, options] : files) {
        SCOPED_TRACE(options);
        const std::string file = with_core_header(test::run_tool("convert " + fixture + " " + options + "-"));
        // Confirms that convert chose the depth wanted; the two bytes read along with it belong to
        // what follows the header.
        ASSERT_EQ(field(file, core_depth_at) & 0xFFFF, static_cast<std::uint32_t>(depth));
        const std::string path = folder.write("core.bmp", file);
        const owned_picture picture(load_bmp_file(path));
        ASSERT_TRUE(picture);
        EXPECT_EQ(rgb_bytes(picture_image(*picture)), decoded_by_imagemagick(path));
    }
}

TEST(bmp_file, a_mask_of_any_bits_gives_a_channel) {
    // Full channels are 255 however wide, and those of fewer than 8 bits repeat them.
    for (int low = 0; low < 32; ++low) {
        for (int high = low; high < 32; ++high) {
            // Gives the bits from low to high: 10 and 14 make 0x7FFF & 0xFFFFFC00 = 0x7C00.
            const std::uint32_t mask = (UINT32_MAX >> (31 - high)) & (UINT32_MAX << low);
            EXPECT_EQ(channel_value(UINT32_MAX, mask), 255) << std::hex << mask;
            // All the bits outside the mask are set here, and none of them may leak into the
            // channel.
            EXPECT_EQ(channel_value(~mask, mask), 0) << std::hex << mask;
        }
    }
    // In the first case the five bits are 10000; repeated to fill eight they become 10000100,
    // which is 132. A mask of 32 bits gives its top eight, so the highest bit alone is 128.
    const std::tuple<std::uint32_t, std::uint32_t, int> values[] = {
        {0x4210, 0x7C00, 132},
        {0x80000000, UINT32_MAX, 128},
        // Masks in two pieces, which no header may give, take the bits between them.
        {0x00FF0000, 0x80000001, 0},
        {0x80000000, 0x80000001, 128},
    };
    for (const auto& [pixel, mask, expected] : values)
        EXPECT_EQ(channel_value(pixel, mask), expected) << std::hex << pixel << " " << mask;
    // Nor may one give a mask of no bits, which is always black.
    EXPECT_EQ(channel_value(UINT32_MAX, 0), 0);
}

TEST(bmp_file, runs_made_by_hand_are_shown_as_imagemagick_decodes_them) {
    if (!test::has_tool("convert"))
        GTEST_SKIP() << "no convert";
    const test::temporary_folder folder;
    // A pair is a count and a colour. After a zero, 0 ends the line, 1 ends the bitmap, 2 moves
    // right and up by the next two bytes, and a larger number is followed by that many pixels,
    // padded to a word. At 4 bits a run alternates between two colours: 5, 0x12 gives 1, 2, 1, 2,
    // 1.
    const std::pair<const char*, bmp_parts> files[] = {
        {"a line that ends early", {.bits = bytes({2, 1, 0, 0, 5, 2, 0, 0, 5, 3, 0, 1})}},
        {"a delta", {.bits = bytes({5, 1, 0, 0, 0, 2, 1, 1, 4, 3, 0, 1})}},
        {"pixels as they are", {.bits = bytes({0, 3, 1, 2, 3, 0, 2, 1, 0, 0, 5, 2, 0, 0, 5, 3, 0, 1})}},
        {"a run past the end of its line", {.bits = bytes({7, 1, 0, 0, 5, 2, 0, 0, 5, 3, 0, 1})}},
        {"a delta past the right edge", {.bits = bytes({0, 2, 9, 0, 1, 2, 0, 0, 5, 2, 0, 0, 5, 3, 0, 1})}},
        {"a delta past the top", {.bits = bytes({5, 1, 0, 2, 0, 9, 0, 1})}},
        {"runs of two colours in turn",
         {.depth = 4,
          .compression = runs_of_4_bits,
          .bits = bytes({5, 0x12, 0, 0, 3, 0x33, 2, 0x21, 0, 0, 5, 0x30, 0, 1})}},
        {"an odd number of pixels as they are",
         {.depth = 4, .compression = runs_of_4_bits, .bits = bytes({0,    5,    0x12, 0x31, 0x20, 0, 0, 0,    0, 3,
                                                                    0x32, 0x10, 2,    0x11, 0,    0, 5, 0x22, 0, 1})}},
        {"a delta among nibbles",
         {.depth = 4, .compression = runs_of_4_bits, .bits = bytes({0, 2, 2, 1, 3, 0x13, 0, 0, 5, 0x22, 0, 1})}},
    };
    for (const auto& [what, parts] : files) {
        SCOPED_TRACE(what);
        const std::string file = bmp_bytes(parts);
        std::size_t length = 0;
        const std::optional<dib> bitmap = parse_bmp(file, &length);
        ASSERT_TRUE(bitmap);
        // The length reported must take in the end code too, since a reader of a longer stream
        // goes on from there.
        EXPECT_EQ(length, file.size());
        EXPECT_EQ(rgb_bytes(image_from_dib(*bitmap)), decoded_by_imagemagick(folder.write("runs.bmp", file)));
    }
}

TEST(bmp_file, runs_of_4_bits_are_shown_as_imagemagick_decodes_them) {
    if (!test::has_tool("convert"))
        GTEST_SKIP() << "no convert";
    const test::temporary_folder folder;
    // A refused file makes value() throw, which ends the test before the rows are used.
    const dib rows =
        parse_bmp(test::run_tool("convert " + make_fixture(folder) + " -colors 12 -type Palette BMP3:-")).value();
    ASSERT_EQ(rows.depth, 4);
    const std::string path = folder.write("runs.bmp", bmp_bytes({.width = rows.width,
                                                                 .height = rows.height,
                                                                 .depth = 4,
                                                                 .compression = runs_of_4_bits,
                                                                 .bits = runs_of_4_bits_of(rows),
                                                                 .table = color_table_bytes(rows)}));
    const owned_picture picture(load_bmp_file(path));
    ASSERT_TRUE(picture);
    // The dib decoded from the runs equals the one they were made from, so the compression leaves
    // no trace in what is stored.
    EXPECT_EQ(picture->stored, rows);
    EXPECT_EQ(rgb_bytes(picture_image(*picture)), decoded_by_imagemagick(path));
}

TEST(bmp_file, damaged_runs_and_masks_are_refused) {
    const bmp_parts runs{.bits = bytes({5, 1, 0, 0, 5, 2, 0, 0, 5, 3, 0, 1})};
    const bmp_parts fields{.depth = 16,
                           .compression = bit_fields,
                           .bits = std::string(3 * dib_row_size(5, 16), '\0'),
                           .masks = words({0xF800, 0x07E0, 0x001F})};
    // Both starting points must be accepted, or the refusals below could have another cause than
    // the one change made.
    ASSERT_TRUE(parse_bmp(bmp_bytes(runs)));
    ASSERT_TRUE(parse_bmp(bmp_bytes(fields)));
    // Takes the parts by value, so a change does not carry over to the next case.
    const auto with = [](bmp_parts parts, auto change) {
        change(parts);
        return parts;
    };
    const std::pair<const char*, bmp_parts> files[] = {
        {"a run cut short", {.bits = bytes({5, 1, 0, 0, 5})}},
        {"pixels as they are cut short", {.bits = bytes({5, 1, 0, 0, 0, 5, 1, 2})}},
        {"a delta cut short", {.bits = bytes({0, 2, 1})}},
        {"an escape cut short", {.bits = bytes({5, 1, 0})}},
        {"bits that end below the top row", {.bits = bytes({5, 1, 0, 0})}},
        {"runs from the top down", with(runs, [](bmp_parts& parts) { parts.height = -3; })},
        {"runs of 8 bits at 4", with(runs, [](bmp_parts& parts) { parts.depth = 4; })},
        {"runs of 4 bits at 8", with(runs, [](bmp_parts& parts) { parts.compression = runs_of_4_bits; })},
        {"a bitmap too large for anything", with(runs, [](bmp_parts& parts) { parts.width = 1 << 20; })},
        {"a colour without bits", with(fields,
                                       [](bmp_parts& parts) {
                                           parts.masks = words({0xF800, 0x07E0, 0});
                                       })},
        {"colours that share bits", with(fields,
                                         [](bmp_parts& parts) {
                                             // The green mask reaches one bit too far and shares
                                             // 0x0800 with red.
                                             parts.masks = words({0xF800, 0x0FE0, 0x001F});
                                         })},
        {"a mask beyond the pixel", with(fields,
                                         [](bmp_parts& parts) {
                                             // Red lies in bits 16 to 20, which a pixel of 16 bits
                                             // does not have.
                                             parts.masks = words({0x1F0000, 0x07E0, 0x001F});
                                         })},
        {"a colour in two pieces", with(fields,
                                        [](bmp_parts& parts) {
                                            // Blue gives up its lowest bit, so the masks do not
                                            // overlap and the gap in red is the only reason to
                                            // refuse.
                                            parts.masks = words({0xF801, 0x07E0, 0x001E});
                                        })},
        {"alpha that shares a colour's bits", with(fields,
                                                   [](bmp_parts& parts) {
                                                       // A header of 56 bytes has room for a fourth mask,
                                                       // the alpha. Here it shares 0x4000 with red.
                                                       parts.header_size = 56;
                                                       parts.masks = words({0x7C00, 0x03E0, 0x001F, 0xC000});
                                                   })},
        {"masks at 24 bits", with(fields, [](bmp_parts& parts) { parts.depth = 24; })},
        {"a compression of another kind", with(fields, [](bmp_parts& parts) { parts.compression = 4; })},
        {"a header of no known size", with(fields, [](bmp_parts& parts) { parts.header_size = 64; })},
    };
    for (const auto& [what, parts] : files)
        EXPECT_FALSE(parse_bmp(bmp_bytes(parts))) << what;
    // The header claims 124 bytes, and only 100 of them are there.
    EXPECT_FALSE(parse_bmp(bmp_bytes(with(fields, [](bmp_parts& parts) { parts.header_size = 124; }))
                               .substr(0, bmp_file_header_size + 100)))
        << "a later header cut short";

    const std::optional<dib> without_end = parse_bmp(bmp_bytes({.bits = bytes({5, 1, 0, 0, 5, 2, 0, 0, 5, 3})}));
    ASSERT_TRUE(without_end) << "the bits may end with the top row";
    // The last pixel of the top row is the last one decoded, and has colour 3, blue.
    EXPECT_EQ(image_from_dib(*without_end).at(4, 0), (platform::color{0, 0, 255}));
}

TEST(bmp_file, a_small_stated_size_does_not_rewind_the_worksheet) {
    // Offset 2 holds the file's size, 78, which fits in its lowest byte, so the file now claims to
    // be 1 byte long. The reader must find the end from the headers and bits, or the next region
    // would be read from the wrong place.
    stream input(small_bmp().replace(2, 1, "\x01") + ".EQN");
    EXPECT_TRUE(owned_picture(load_bmp_from_document(input)));
    EXPECT_EQ(input.unread(), ".EQN");
}

TEST(packed_text, is_written_in_groups_and_lines) {
    // Three bytes become four characters, so nine bytes give twelve.
    EXPECT_EQ(packed("abc\0\0\0\xFF\xFF\xFF"s), "1W'P!!!!LVLV\n");
    // A short last group is filled up with the character 0, not with zero bytes.
    EXPECT_EQ(packed("a"), packed("a00"));
    // A line holds 63 groups: 189 bytes make 252 characters, and the 190th byte starts a new line.
    EXPECT_EQ(packed(std::string(190, '\0')).find('\n'), 252U);
}

TEST(packed_text, ends_at_what_is_not_packed_text) {
    for (const char* text : {"1W'P", "1W'P1W \n1W'P\n", "1W'P~~!!\n", "1W'P\n.EQN 1 2 3\n"}) {
        stream input{std::string(text)};
        begin_packed_read(input);
        // Reading one byte takes in a whole group, and the two bytes left over must be kept for
        // the next call.
        EXPECT_EQ(read_packed_bytes(input, 1), "a");
        EXPECT_EQ(read_packed_bytes(input, 100), "bc") << text;
        // The region that follows the packed text must still be unread; just the last of the four
        // texts has one.
        EXPECT_EQ(input.unread().starts_with(".EQN"), std::string_view(text).ends_with("3\n"));
    }
}

TEST(dib_record, rows_are_runs_or_raw) {
    // A count is one byte, so 256 equal bytes take two runs, of 255 and 1.
    EXPECT_EQ(rle_encode_row(std::string(256, 'v')), "y\xFFv\x01v");
    // As runs these eight bytes would take sixteen, so the row is written raw behind an n.
    EXPECT_EQ(rle_encode_row("abcdefgh"), "nabcdefgh");
    // A run that is longer than the row is cut at its end, but one that falls short is refused
    // below.
    EXPECT_EQ(rle_decode_row("y\xFFv", 4), "vvvv");
    EXPECT_FALSE(rle_decode_row("y\x03v", 4));
    EXPECT_FALSE(rle_decode_row("nabc", 4));
}

TEST(dib_record, is_read_and_written_back_unchanged) {
    const std::string text = "19778 70 0 0 52\n40 4 2 1 1 0 8 0 0 0 0\n!!!!!0LVLG!$!(9U!!.[3t!!!!!Q\n";
    const owned_picture picture = read_record_text(text);
    ASSERT_TRUE(picture);
    // Four white pixels above four black ones, three bytes each.
    EXPECT_EQ(rgb_bytes(picture_image(*picture)), std::string(12, '\xFF') + std::string(12, '\0'));
    stream output;
    EXPECT_TRUE(write_dib_record(output, *picture));
    EXPECT_EQ(lines_of(output), text);

    // Without its last nine characters the packed text holds fewer bytes than the rows need.
    EXPECT_FALSE(read_record_text(text.substr(0, text.size() - 9)));
    // The depth is 3 here, which no bitmap has; the next record gives a width of two billion.
    EXPECT_FALSE(read_record_text("19778 70 0 0 52\n40 4 2 1 3 0 8 0 0 0 0\n!!!!\n"));
    EXPECT_FALSE(read_record_text("19778 70 0 0 52\n40 2000000000 2 1 1 0 8 0 0 0 0\n!!!!\n"));
}

TEST(dib_record, old_files_have_packed_headers) {
    const std::string headers = small_bmp().substr(0, bmp_file_header_size + dib_info_header_size);
    // Each row is a length of two bytes, low byte first, and then its run: 3, and y with 12 bytes
    // of one value. The white row comes first and is therefore the bottom one, row 1.
    const owned_picture picture = read_record_text(packed(headers + "\3\0y\14\xFF\3\0y\14\0"s), 301000000);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture_image(*picture).at(2, 1), platform::white);
}

TEST(dib_record, a_row_too_long_for_its_length_word_fails_the_write) {
    dib wide{30000, 1};
    // Neighbouring bytes differ, so runs cannot shorten the row and it stays longer than the
    // 65,535 bytes that a length of two bytes can state.
    for (std::size_t i = 0; i < dib_row_size(wide.width, wide.depth); ++i)
        wide.bits += static_cast<char>(i);
    stream output;
    EXPECT_FALSE(write_dib_record(output, *owned_picture(new_bitmap_picture(wide))));
}

} // namespace
} // namespace solvane
