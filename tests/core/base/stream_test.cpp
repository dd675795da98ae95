/*
 * Checks record streams in memory, in plain files and in compressed files. Records are written to
 * a stream and, for files, reach the disk when the stream is closed; reading them back does not
 * need to be told the kind. The fault hook and the message box responder are global, so the tests
 * that set them clear them again.
 */
#include "core/base/stream.h"

#include "core/base/lzss.h"
#include "platform/files.h"
#include "platform/message_box.h"
#include "support/temporary_folder.h"

#include <gmock/gmock.h>

namespace solvane {
namespace {

using testing::ElementsAre;

// Reading stops at the first status other than read, so an error and a normal end give the same
// list. Tests that care look at the message boxes too.
std::vector<std::string> records_of(stream& input) {
    std::vector<std::string> records;
    for (std::string record; read_record(input, record) == record_status::read;)
        records.push_back(record);
    return records;
}

TEST(stream, folds_every_kind_of_line_end_and_keeps_long_records_whole) {
    const std::string long_record(300, 'x');
    // Two different characters in a row are one line end, two equal ones are two. So "\n\r" after
    // b ends one record, while "\r\r" after c leaves an empty record. The last record needs no
    // line end.
    stream input("a\r\nb\n\rc\r\rd\n" + long_record);
    EXPECT_THAT(records_of(input), ElementsAre("a", "b", "c", "", "d", long_record));
}

TEST(stream, each_kind_writes_its_own_line_ends) {
    const test::temporary_folder folder;
    const std::string path = folder.path() + "/sheet.swd";
    const std::pair<stream_kind, std::string> cases[] = {
        {stream_kind::plain_file, "X\r\n"}, {stream_kind::compressed_file, ".SWDCOMPRESSION" + lzss_encode("X\n")}};
    for (const auto& [kind, bytes] : cases) {
        stream output = open_output_file(path, kind).value();
        // The bytes are compared only after the close, which puts them in the file.
        ASSERT_TRUE(wrtrec(output, "X") && close_output_stream(output));
        EXPECT_EQ(platform::read_file(path), bytes);
        stream input = open_input_file(path).value();
        EXPECT_THAT(records_of(input), ElementsAre("X"));
    }
    stream buffer;
    wrtrec(buffer, "X");
    EXPECT_EQ(buffer.bytes(), "X\n\r");
}

TEST(stream, a_file_that_is_not_closed_or_cannot_be_written_keeps_its_old_bytes) {
    const test::temporary_folder folder;
    const std::string path = folder.path() + "/sheet.swd";
    ASSERT_TRUE(platform::replace_file(path, "old"));
    // The stream goes out of scope at the end of this statement without a close, so the old bytes
    // stay.
    if (std::optional<stream> abandoned = open_output_file(path))
        wrtrec(*abandoned, "abandoned");

    stream output = open_compressed_output_file(path).value();
    wrtrec(output, "new");
    // The hook is set after the record is written, so it is the close that meets the fault.
    platform::set_write_fault_hook([] { return true; });
    EXPECT_FALSE(close_output_stream(output));
    platform::set_write_fault_hook({});
    EXPECT_TRUE(stream_error(output));
    EXPECT_EQ(platform::read_file(path), "old");
}

TEST(stream, reading_past_a_cut_in_a_compressed_file_is_an_error) {
    std::vector<std::string> boxes;
    platform::set_message_box_responder([&](const platform::message_box& box) {
        boxes.push_back(box.text);
        return platform::answer::ok;
    });
    const std::string packed = lzss_encode("first\nsecond\n");
    // The 13 literals and the end mark take 130 bits, or 17 bytes. The 12 bytes left hold ten
    // whole literals, "first\nseco", and the unfinished second record is not handed out.
    stream input = stream_from_file_bytes(".SWDCOMPRESSION" + packed.substr(0, packed.size() - 5));
    EXPECT_THAT(records_of(input), ElementsAre("first"));
    EXPECT_THAT(records_of(input), testing::IsEmpty());
    EXPECT_THAT(boxes, ElementsAre("Error reading file"));
    platform::set_message_box_responder({});
}

TEST(stream, built_lines_stay_within_255_characters) {
    stream buffer;
    int line_length = 0;
    // The running length lets 245 and 10 share a line of exactly 255, and the single character
    // then starts a new one. The text of 256 can never fit and is refused without adding anything.
    for (const int length : {245, 10, 1})
        EXPECT_TRUE(addtorec(buffer, std::string(length, 'x'), line_length));
    EXPECT_FALSE(addtorec(buffer, std::string(256, 'y'), line_length));
    end_record_line(buffer, line_length);
    reset_memory_stream(buffer);
    EXPECT_THAT(records_of(buffer), ElementsAre(std::string(255, 'x'), "x"));
}

} // namespace
} // namespace solvane
