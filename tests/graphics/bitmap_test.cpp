// Bitmaps: BMP files as ImageMagick makes them, packed text, and the stored record.
#include "core/base/stream.h"
#include "core/files/file_version.h"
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

std::string rgb_bytes(const platform::image& picture) {
    return {reinterpret_cast<const char*>(picture.pixels.data()), picture.pixels.size() * sizeof(platform::color)};
}

std::string lines_of(const stream& output) {
    std::string text = output.bytes();
    std::erase(text, '\r');
    return text;
}

std::string packed(std::string_view bytes) {
    stream output;
    begin_packed_write();
    EXPECT_TRUE(write_packed_bytes(output, bytes.substr(0, 1)) && write_packed_bytes(output, bytes.substr(1)) &&
                end_packed_write(output));
    return lines_of(output);
}

owned_picture read_record_text(std::string text, std::uint32_t version = current_file_version) {
    const file_version_scope scope(version);
    stream input(std::move(text));
    return owned_picture(read_dib_record(input));
}

std::string small_bmp() {
    return test::run_tool("convert -size 3x2 xc:red -fill blue -draw 'point 0,0' -type TrueColor BMP3:-");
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
            EXPECT_EQ(image_from_dib(dib_from_image(picture_image(*picture))), picture_image(*picture));

            stream stored;
            ASSERT_TRUE(write_dib_record(stored, *picture));
            EXPECT_EQ(read_record_text(stored.bytes())->stored, picture->stored);
        }
    }
}

TEST(bmp_file, what_is_unsound_is_refused) {
    const std::string good = small_bmp();
    const auto changed = [&good](std::size_t offset, const std::string& bytes) {
        return std::string(good).replace(offset, bytes.size(), bytes);
    };
    EXPECT_FALSE(parse_bmp(good.substr(0, good.size() - 1)));
    EXPECT_FALSE(parse_bmp(changed(10, "\xFF\xFF\xFF\x7F"))) << "bits beyond the end";
    EXPECT_FALSE(parse_bmp(changed(14, "\x7C"))) << "a later header";
    EXPECT_FALSE(parse_bmp(changed(18, "\xFF\xFF\xFF\x7F"))) << "width";
    EXPECT_FALSE(parse_bmp(changed(30, "\x01"))) << "compressed";
    EXPECT_FALSE(parse_bmp(changed(46, "\xFF\xFF\xFF\xFF"))) << "colours used";

    EXPECT_EQ(parse_bmp(good.substr(bmp_file_header_size)), parse_bmp(good)) << "no file header";
    EXPECT_EQ(image_from_dib(*parse_bmp(changed(22, "\xFE\xFF\xFF\xFF"))).at(0, 1), (platform::color{0, 0, 255}))
        << "top row first";
}

TEST(bmp_file, a_small_stated_size_does_not_rewind_the_worksheet) {
    stream input(small_bmp().replace(2, 1, "\x01") + ".EQN");
    EXPECT_TRUE(owned_picture(load_bmp_from_document(input)));
    EXPECT_EQ(input.unread(), ".EQN");
}

TEST(packed_text, is_written_in_groups_and_lines) {
    EXPECT_EQ(packed("abc\0\0\0\xFF\xFF\xFF"s), "1W'P!!!!LVLV\n");
    EXPECT_EQ(packed("a"), packed("a00"));
    EXPECT_EQ(packed(std::string(190, '\0')).find('\n'), 252U);
}

TEST(packed_text, ends_at_what_is_not_packed_text) {
    for (const char* text : {"1W'P", "1W'P1W \n1W'P\n", "1W'P~~!!\n", "1W'P\n.EQN 1 2 3\n"}) {
        stream input{std::string(text)};
        begin_packed_read(input);
        EXPECT_EQ(read_packed_bytes(input, 1), "a");
        EXPECT_EQ(read_packed_bytes(input, 100), "bc") << text;
        EXPECT_EQ(input.unread().starts_with(".EQN"), std::string_view(text).ends_with("3\n"));
    }
}

TEST(dib_record, rows_are_runs_or_raw) {
    EXPECT_EQ(rle_encode_row(std::string(256, 'v')), "y\xFFv\x01v");
    EXPECT_EQ(rle_encode_row("abcdefgh"), "nabcdefgh");
    EXPECT_EQ(rle_decode_row("y\xFFv", 4), "vvvv");
    EXPECT_FALSE(rle_decode_row("y\x03v", 4));
    EXPECT_FALSE(rle_decode_row("nabc", 4));
}

TEST(dib_record, is_read_and_written_back_unchanged) {
    const std::string text = "19778 70 0 0 52\n40 4 2 1 1 0 8 0 0 0 0\n!!!!!0LVLG!$!(9U!!.[3t!!!!!Q\n";
    const owned_picture picture = read_record_text(text);
    ASSERT_TRUE(picture);
    EXPECT_EQ(rgb_bytes(picture_image(*picture)), std::string(12, '\xFF') + std::string(12, '\0'));
    stream output;
    EXPECT_TRUE(write_dib_record(output, *picture));
    EXPECT_EQ(lines_of(output), text);

    EXPECT_FALSE(read_record_text(text.substr(0, text.size() - 9)));
    EXPECT_FALSE(read_record_text("19778 70 0 0 52\n40 4 2 1 3 0 8 0 0 0 0\n!!!!\n"));
    EXPECT_FALSE(read_record_text("19778 70 0 0 52\n40 2000000000 2 1 1 0 8 0 0 0 0\n!!!!\n"));
}

TEST(dib_record, old_files_have_packed_headers) {
    const std::string headers = small_bmp().substr(0, bmp_file_header_size + dib_info_header_size);
    const owned_picture picture = read_record_text(packed(headers + "\3\0y\14\xFF\3\0y\14\0"s), 301000000);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture_image(*picture).at(2, 1), platform::white);
}

TEST(dib_record, a_row_too_long_for_its_length_word_fails_the_write) {
    dib wide{30000, 1};
    for (std::size_t i = 0; i < dib_row_size(wide.width, wide.depth); ++i)
        wide.bits += static_cast<char>(i);
    stream output;
    EXPECT_FALSE(write_dib_record(output, *owned_picture(new_bitmap_picture(wide))));
}

} // namespace
} // namespace solvane
