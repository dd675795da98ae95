// Checking a library's file before it is loaded: the header, where its tables lie, and where its segments lie.

#include "bridge/library_file.h"

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <optional>
#include <vector>

#include <elf.h>
#include <fcntl.h>
#include <link.h>
#include <sys/stat.h>
#include <unistd.h>

// The linker's name for the header of the file that holds this code: it tells the word size, byte order and
// processor that a library must have to be loaded beside it.
extern "C" const ElfW(Ehdr) __ehdr_start __attribute__((visibility("hidden")));

namespace solvane::efi {
namespace {

using file_header = ElfW(Ehdr);
using program_header = ElfW(Phdr);

// A record at `offset`, or nothing when any byte of it lies outside.
template <typename Record>
std::optional<Record> record_at(std::span<const std::byte> file, std::uint64_t offset) {
    if (offset > file.size() || file.size() - offset < sizeof(Record))
        return std::nullopt;
    Record record;
    std::memcpy(&record, file.data() + offset, sizeof record);
    return record;
}

// Whether `count` entries of `size` bytes from `offset` on lie inside a file of `length` bytes, with no overflow.
bool lies_inside(std::uint64_t length, std::uint64_t offset, std::uint64_t count, std::uint64_t size) {
    if (offset > length)
        return false;
    return size == 0 || count <= (length - offset) / size;
}

bool is_elf(const file_header& header) {
    return std::memcmp(header.e_ident, ELFMAG, SELFMAG) == 0 && header.e_ident[EI_VERSION] == EV_CURRENT;
}

bool is_for_this_process(const file_header& header) {
    return header.e_ident[EI_CLASS] == __ehdr_start.e_ident[EI_CLASS] &&
           header.e_ident[EI_DATA] == __ehdr_start.e_ident[EI_DATA] && header.e_machine == __ehdr_start.e_machine;
}

// The linker reads program headers of its own size only.
bool is_shared_object(const file_header& header) {
    return header.e_type == ET_DYN && (header.e_phnum == 0 || header.e_phentsize == sizeof(program_header));
}

// The linker never reads the section headers, but they are written last: a copy cut short loses them first.
bool tables_lie_inside(const file_header& header, std::uint64_t length) {
    return lies_inside(length, header.e_phoff, header.e_phnum, header.e_phentsize) &&
           (header.e_shnum == 0 || lies_inside(length, header.e_shoff, header.e_shnum, header.e_shentsize));
}

bool segments_lie_inside(const file_header& header, std::span<const std::byte> file) {
    for (std::uint64_t index = 0; index < header.e_phnum; ++index) {
        const auto segment = record_at<program_header>(file, header.e_phoff + index * sizeof(program_header));
        if (!segment || !lies_inside(file.size(), segment->p_offset, 1, segment->p_filesz))
            return false;
    }
    return true;
}

// Closed when it goes.
class descriptor {
public:
    explicit descriptor(int number) : number_(number) {}
    descriptor(const descriptor&) = delete;
    descriptor& operator=(const descriptor&) = delete;
    ~descriptor() {
        if (number_ >= 0)
            ::close(number_);
    }

    [[nodiscard]] int number() const { return number_; }

private:
    int number_;
};

// Of a regular file, up to the length that it had when opened; nothing when a read fails. A file that shrinks
// meanwhile gives what is left of it, and is checked as that.
std::optional<std::vector<std::byte>> read_regular_file(const std::filesystem::path& path) {
    // Not blocking, so that a pipe put in the file's place cannot hold up the start.
    const descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    struct stat status {};
    if (file.number() < 0 || ::fstat(file.number(), &status) != 0 || !S_ISREG(status.st_mode))
        return std::nullopt;
    std::vector<std::byte> bytes(static_cast<std::size_t>(status.st_size));
    std::size_t filled = 0;
    while (filled < bytes.size()) {
        const ssize_t got = ::read(file.number(), bytes.data() + filled, bytes.size() - filled);
        if (got == 0)
            break;
        if (got < 0 && errno != EINTR)
            return std::nullopt;
        filled += got > 0 ? static_cast<std::size_t>(got) : 0;
    }
    bytes.resize(filled);
    return bytes;
}

} // namespace

library_file_fault check_library_file(std::span<const std::byte> file) {
    const std::optional<file_header> header = record_at<file_header>(file, 0);
    if (!header || !is_elf(*header))
        return library_file_fault::not_elf;
    if (!is_for_this_process(*header))
        return library_file_fault::other_machine;
    if (!is_shared_object(*header))
        return library_file_fault::not_shared;
    if (!tables_lie_inside(*header, file.size()) || !segments_lie_inside(*header, file))
        return library_file_fault::cut_short;
    return library_file_fault::none;
}

bool is_whole_library_file(const std::filesystem::path& path) {
    const std::optional<std::vector<std::byte>> bytes = read_regular_file(path);
    return bytes && check_library_file(*bytes) == library_file_fault::none;
}

} // namespace solvane::efi
