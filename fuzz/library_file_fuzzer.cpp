// Any bytes are checked as a library's file without harm, and what passes still passes with bytes after it.

#include "bridge/library_file.h"

#include <cstdint>
#include <cstdlib>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using solvane::efi::check_library_file;
    using solvane::efi::library_file_fault;
    const auto* first = reinterpret_cast<const std::byte*>(data);
    if (check_library_file({first, size}) != library_file_fault::none)
        return 0;
    // More bytes at the end move nothing out of the file.
    std::vector<std::byte> longer(first, first + size);
    longer.resize(size + 1);
    if (check_library_file(longer) != library_file_fault::none)
        std::abort();
    return 0;
}
