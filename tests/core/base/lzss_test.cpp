/*
 * Checks a bit-packed text format and the way back from it. Fixed byte strings pin the encoder and
 * random texts go through both directions. Hand-made and shortened input goes to the decoder
 * alone, which reports the text it got and whether the input was complete.
 */
#include "core/base/lzss.h"

#include <gtest/gtest.h>

#include <random>

namespace solvane {
namespace {

using namespace std::string_literals;

TEST(lzss, writes_the_same_bytes_as_existing_files_hold) {
    EXPECT_EQ(lzss_encode(""), "\0\0"s);
    // A literal is a 1 bit and the byte's eight bits; the end is 13 zero bits. So 'a' takes 9 + 13
    // = 22 bits, padded to three bytes.
    EXPECT_EQ(lzss_encode("a"), "\xB0\x80\0"s);
    EXPECT_EQ(lzss_encode("ab"), "\xB0\xD8\x80\0"s);
    // A match is a 0 bit, a 12-bit position and a 4-bit length less 2. One literal, six matches of
    // 16 and one of 3 make 100.
    EXPECT_EQ(lzss_encode(std::string(100, 'a')),
              "\xB0\x80\x07\x80\x23\xC0\x21\xE0\x18\xF0\x10\x78\x0A\x3C\x06\x11\0\0"s);
}

TEST(lzss, round_trips_on_both_sides_of_the_look_ahead_and_the_window) {
    std::minstd_rand random;
    for (const int length : {15, 16, 17, 18, 4094, 4095, 4096, 4097, 30000}) {
        for (const int alphabet : {1, 3, 256}) {
            std::string text;
            for (int index = 0; index < length; ++index)
                text += static_cast<char>(random() % alphabet);
            const lzss_text decoded = lzss_decode(lzss_encode(text));
            EXPECT_TRUE(decoded.complete && decoded.text == text) << length << " bytes of " << alphabet;
        }
    }
}

TEST(lzss, reads_a_match_of_17_bytes_and_zeros_from_unwritten_cells) {
    // Length bits 1111 mean 17, one more than the matches of 16 in the long run of 'a' above.
    EXPECT_EQ(lzss_decode("\xB0\x80\x07\xC0\0"s).text, std::string(18, 'a'));
    // The match names position 4064, which nothing has filled, with length bits 0, so two zero
    // bytes come out.
    EXPECT_EQ(lzss_decode("\x7F\x00\x00\x00"s).text, "\0\0"s);
}

TEST(lzss, cut_input_ends_after_the_last_whole_item) {
    const std::string text = "one two one two three";
    const std::string packed = lzss_encode(text);
    for (std::size_t length = 0; length < packed.size(); ++length) {
        const lzss_text decoded = lzss_decode(packed.substr(0, length));
        EXPECT_TRUE(!decoded.complete && text.starts_with(decoded.text)) << length;
    }
}

} // namespace
} // namespace solvane
