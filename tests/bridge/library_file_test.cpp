// The check of a library's file before it is loaded, on a real extension cut short or with its header changed.

#include "bridge/library_file.h"
#include "platform/files.h"
#include "support/extensions.h"
#include "support/temporary_folder.h"

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include <elf.h>
#include <link.h>
#include <sys/stat.h>

namespace solvane::test {
namespace {

using efi::check_library_file;
using efi::library_file_fault;
using file_header = ElfW(Ehdr);
using program_header = ElfW(Phdr);

// Checks the test for a whole shared library, using a real extension that is damaged in memory or
// on disk. The in-memory tests load the bytes afresh or copy them, cut them or change a header,
// and compare the fault reported by check_library_file. The helpers copy headers out of the bytes
// and back, so that a test can change one field and leave the rest alone. The last tests give
// paths to is_whole_library_file, which must also cope with things that are no regular file.
std::vector<std::byte> example_library() {
    const std::string bytes = platform::read_file(SOLVANE_BIN_DIR "/../tests/bridge/twice.so").value();
    const auto* first = reinterpret_cast<const std::byte*>(bytes.data());
    return {first, first + bytes.size()};
}

std::size_t loaded_length(const std::vector<std::byte>& file) {
    // The name is qualified because a bare one would find this overload first and never reach the
    // support function.
    return test::loaded_length({reinterpret_cast<const char*>(file.data()), file.size()});
}

file_header header_of(const std::vector<std::byte>& file) {
    file_header header;
    // Copying avoids reading the bytes in place as a header. The file must hold at least a whole
    // header.
    std::memcpy(&header, file.data(), sizeof header);
    return header;
}

void set_header(std::vector<std::byte>& file, const file_header& header) {
    std::memcpy(file.data(), &header, sizeof header);
}

TEST(library_file, a_whole_library_passes) {
    EXPECT_EQ(check_library_file(example_library()), library_file_fault::none);
}

TEST(library_file, a_copy_cut_short_anywhere_is_refused) {
    const std::vector<std::byte> whole = example_library();
    struct cut {
        std::size_t length;
        library_file_fault fault;
    };
    // The fault changes with the first byte after the header: in a 64-bit file, 63 bytes are not
    // ELF, while 64 are an ELF file cut short. The last row lacks just one byte of what the
    // segments need.
    const std::array cuts{
        cut{0, library_file_fault::not_elf},
        cut{3, library_file_fault::not_elf},
        cut{sizeof(file_header) - 1, library_file_fault::not_elf},
        cut{sizeof(file_header), library_file_fault::cut_short},
        cut{1000, library_file_fault::cut_short},
        cut{loaded_length(whole) / 2, library_file_fault::cut_short},
        cut{loaded_length(whole) - 1, library_file_fault::cut_short},
    };
    for (const auto& [length, fault] : cuts)
        EXPECT_EQ(check_library_file(std::span(whole).first(length)), fault) << length;
}

TEST(library_file, a_header_of_another_machine_or_of_no_library_is_refused) {
    struct change {
        const char* what;
        // The lambdas capture nothing, so they convert to a plain function pointer and the table
        // needs no templates.
        void (*apply)(file_header&);
        library_file_fault fault;
    };
    // Each row changes one field of a valid header. The last two aim at the range check: 65535
    // headers of 56 bytes would take 3669960 bytes, and the complement of an offset of 64 lies 65
    // below 2^64, so adding the length of two or more headers wraps round to a small number that
    // would seem to fit.
    const std::array changes{
        change{"magic", [](file_header& header) { header.e_ident[EI_MAG1] = 'X'; }, library_file_fault::not_elf},
        change{"version", [](file_header& header) { header.e_ident[EI_VERSION] = EV_NONE; },
               library_file_fault::not_elf},
        change{"class",
               [](file_header& header) {
                   // The class is switched to the other one instead of being set to a fixed value,
                   // so the test holds on 32-bit and 64-bit machines alike. The byte order and the
                   // machine are handled in the same way.
                   header.e_ident[EI_CLASS] = header.e_ident[EI_CLASS] == ELFCLASS64 ? ELFCLASS32 : ELFCLASS64;
               },
               library_file_fault::other_machine},
        change{"byte order",
               [](file_header& header) {
                   header.e_ident[EI_DATA] = header.e_ident[EI_DATA] == ELFDATA2LSB ? ELFDATA2MSB : ELFDATA2LSB;
               },
               library_file_fault::other_machine},
        change{"machine",
               [](file_header& header) { header.e_machine = header.e_machine == EM_AARCH64 ? EM_X86_64 : EM_AARCH64; },
               library_file_fault::other_machine},
        change{"program", [](file_header& header) { header.e_type = ET_EXEC; }, library_file_fault::not_shared},
        change{"program header size", [](file_header& header) { ++header.e_phentsize; },
               library_file_fault::not_shared},
        change{"program headers past the end", [](file_header& header) { header.e_phnum = 0xFFFF; },
               library_file_fault::cut_short},
        change{"program headers far past the end", [](file_header& header) { header.e_phoff = ~header.e_phoff; },
               library_file_fault::cut_short},
    };
    for (const auto& [what, apply, fault] : changes) {
        // Every row starts from an undamaged file, so that the faults do not add up.
        std::vector<std::byte> file = example_library();
        file_header header = header_of(file);
        apply(header);
        set_header(file, header);
        EXPECT_EQ(check_library_file(file), fault) << what;
    }
}

// The linker never reads the section headers, nor anything else after the last segment.
TEST(library_file, a_copy_that_has_lost_only_what_follows_the_segments_passes) {
    const std::vector<std::byte> whole = example_library();
    // The shorter length ends exactly with the last segment's final byte, one more than the
    // longest cut that is refused above.
    for (const std::size_t length : {loaded_length(whole), whole.size() - 1})
        EXPECT_EQ(check_library_file(std::span(whole).first(length)), library_file_fault::none) << length;
    std::vector<std::byte> file = whole;
    file_header header = header_of(file);
    // Here the file is whole, but its section headers claim to lie somewhere else entirely. That
    // must not matter either.
    header.e_shoff = ~header.e_shoff;
    set_header(file, header);
    EXPECT_EQ(check_library_file(file), library_file_fault::none);
}

TEST(library_file, a_segment_past_the_end_is_refused) {
    const std::vector<std::byte> whole = example_library();
    const file_header header = header_of(whole);
    // Every program header is tried in turn, whatever its type, so one that the check left out
    // would show by its index.
    for (int index = 0; index < header.e_phnum; ++index) {
        std::vector<std::byte> file = whole;
        program_header segment;
        // The step is the size of the structure, which a valid library also gives as its program
        // header size.
        std::byte* const place = file.data() + header.e_phoff + index * sizeof segment;
        std::memcpy(&segment, place, sizeof segment);
        // The segment now ends one byte past the file. In a file of 15000 bytes, a segment at 4096
        // gets 10905 bytes and ends at 15001.
        segment.p_filesz = file.size() - segment.p_offset + 1;
        std::memcpy(place, &segment, sizeof segment);
        EXPECT_EQ(check_library_file(file), library_file_fault::cut_short) << index;
    }
}

TEST(library_file, only_a_regular_file_is_read) {
    const temporary_folder folder;
    EXPECT_TRUE(efi::is_whole_library_file(SOLVANE_BIN_DIR "/../tests/bridge/twice.so"));
    EXPECT_FALSE(efi::is_whole_library_file(folder.path("missing.so")));
    // This is asserted because a folder that could not be made would be refused merely for being
    // missing.
    ASSERT_TRUE(platform::make_directory(folder.path("folder.so")));
    EXPECT_FALSE(efi::is_whole_library_file(folder.path("folder.so")));
    // A pipe would never give the end of its file.
    ASSERT_EQ(mkfifo(folder.path("pipe.so").c_str(), S_IRUSR | S_IWUSR), 0);
    // Opening a pipe for reading normally waits for a writer, and there is none here, so a check
    // that did so would hang the test.
    EXPECT_FALSE(efi::is_whole_library_file(folder.path("pipe.so")));
}

// A terabyte, held by no disk and no memory: the file is sparse, and only its tables are read.
TEST(library_file, a_file_of_any_length_is_read_no_further_than_its_tables) {
    constexpr std::uintmax_t huge = std::uintmax_t{1} << 40;
    const temporary_folder folder;
    const std::string library =
        folder.write("library.so", platform::read_file(SOLVANE_BIN_DIR "/../tests/bridge/twice.so").value());
    const std::string empty = folder.write("empty.so", "");
    // Growing a file appends zeros and leaves its start alone, so the library keeps its tables and
    // segments. The file made from nothing reads as zeros throughout and has no ELF magic. The
    // resizing throws if the file system cannot hold such a length.
    std::filesystem::resize_file(library, huge);
    std::filesystem::resize_file(empty, huge);
    // What follows the last segment is of no account, even when it is nearly the whole terabyte.
    EXPECT_TRUE(efi::is_whole_library_file(library));
    EXPECT_FALSE(efi::is_whole_library_file(empty));
}

} // namespace
} // namespace solvane::test
