// Whether a file is a whole shared library for this process, looked at before the dynamic linker is given it. The
// linker believes the file's header: a segment that the header places past the end of a file cut short is mapped all
// the same, and touching it kills the process with a bus error.

#pragma once

#include <cstddef>
#include <filesystem>
#include <span>

namespace solvane::efi {

enum class library_file_fault {
    none,
    not_elf,       // no header, or not one of this format's version
    other_machine, // of another word size, byte order or processor than this process
    not_shared,    // a program or an object file, or tables of a size that the linker would refuse
    cut_short,     // the program headers or a segment lie past the end of the file
};

[[nodiscard]] library_file_fault check_library_file(std::span<const std::byte> file);

// Reads the file's header and program headers and checks them against its length. False too for what is not a
// regular file, or cannot be read.
[[nodiscard]] bool is_whole_library_file(const std::filesystem::path& path);

} // namespace solvane::efi
