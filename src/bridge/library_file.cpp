// Checking a library's file before it is loaded: the header, where its program headers lie, and where its segments
// lie.

#include "bridge/library_file.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <functional>
#include <optional>
#include <vector>

#include <dlfcn.h>
#include <elf.h>
#include <fcntl.h>
#include <link.h>
#include <sys/stat.h>
#include <unistd.h>

namespace solvane::efi {
namespace {

using file_header = ElfW(Ehdr);
using program_header = ElfW(Phdr);

// Fills `into` with the file's bytes from `offset` on, which lie inside it; false when they cannot be read.
using byte_reader = std::function<bool(std::uint64_t offset, std::span<std::byte> into)>;

// A record at `offset`, or nothing when any byte of it lies outside or cannot be read.
template <typename Record>
std::optional<Record> record_at(std::uint64_t length, const byte_reader& read, std::uint64_t offset) {
    if (offset > length || length - offset < sizeof(Record))
        return std::nullopt;
    Record record;
    if (!read(offset, std::as_writable_bytes(std::span(&record, 1))))
        return std::nullopt;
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

// The header of the file that holds this code, where it is mapped: it tells the word size, byte order and processor
// that a library must have to be loaded beside it.
const file_header* own_header() {
    static const file_header* const header = [] {
        Dl_info self{};
        const bool found = dladdr(reinterpret_cast<const void*>(&own_header), &self) != 0;
        return found ? static_cast<const file_header*>(self.dli_fbase) : nullptr;
    }();
    return header;
}

bool is_for_this_process(const file_header& header) {
    const file_header* own = own_header();
    return own != nullptr && header.e_ident[EI_CLASS] == own->e_ident[EI_CLASS] &&
           header.e_ident[EI_DATA] == own->e_ident[EI_DATA] && header.e_machine == own->e_machine;
}

// The linker reads program headers of its own size only.
bool is_shared_object(const file_header& header) {
    return header.e_type == ET_DYN && (header.e_phnum == 0 || header.e_phentsize == sizeof(program_header));
}

// The section headers are not looked at: the linker never reads them, so a copy that has lost only them, and what
// else lies past the last segment, loads and works as the whole file does.
bool tables_lie_inside(const file_header& header, std::uint64_t length) {
    return lies_inside(length, header.e_phoff, header.e_phnum, header.e_phentsize);
}

// Once the program headers are known to lie inside the file: at most 65535 of them are read.
bool segments_lie_inside(const file_header& header, std::uint64_t length, const byte_reader& read) {
    std::vector<program_header> segments(header.e_phnum);
    if (!read(header.e_phoff, std::as_writable_bytes(std::span(segments))))
        return false;
    return std::ranges::all_of(segments, [length](const program_header& segment) {
        return lies_inside(length, segment.p_offset, 1, segment.p_filesz);
    });
}

library_file_fault check_file(std::uint64_t length, const byte_reader& read) {
    const std::optional<file_header> header = record_at<file_header>(length, read, 0);
    if (!header || !is_elf(*header))
        return library_file_fault::not_elf;
    if (!is_for_this_process(*header))
        return library_file_fault::other_machine;
    if (!is_shared_object(*header))
        return library_file_fault::not_shared;
    if (!tables_lie_inside(*header, length) || !segments_lie_inside(*header, length, read))
        return library_file_fault::cut_short;
    return library_file_fault::none;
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

// Reads all of `into` from `offset` on; false at the end of the file, which may have shrunk, or when a read fails.
bool read_fully(int file, std::uint64_t offset, std::span<std::byte> into) {
    while (!into.empty()) {
        const ssize_t got = ::pread(file, into.data(), into.size(), static_cast<off_t>(offset));
        if (got == 0 || (got < 0 && errno != EINTR))
            return false;
        if (got > 0) {
            into = into.subspan(static_cast<std::size_t>(got));
            offset += static_cast<std::uint64_t>(got);
        }
    }
    return true;
}

} // namespace

library_file_fault check_library_file(std::span<const std::byte> file) {
    return check_file(file.size(), [file](std::uint64_t offset, std::span<std::byte> into) {
        std::ranges::copy(file.subspan(offset, into.size()), into.begin());
        return true;
    });
}

// Only the header and the program headers are read: a file of any length costs no more than a library.
bool is_whole_library_file(const std::filesystem::path& path) {
    // Not blocking, so that a pipe put in the file's place cannot hold up the start.
    const descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    struct stat status {};
    if (file.number() < 0 || ::fstat(file.number(), &status) != 0 || !S_ISREG(status.st_mode))
        return false;
    const byte_reader read = [&file](std::uint64_t offset, std::span<std::byte> into) {
        return read_fully(file.number(), offset, into);
    };
    return check_file(static_cast<std::uint64_t>(status.st_size), read) == library_file_fault::none;
}

} // namespace solvane::efi
