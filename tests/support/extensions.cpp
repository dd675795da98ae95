// Installs the test extensions in a home.

#include "support/extensions.h"

#include "platform/files.h"

#include <algorithm>
#include <cstring>

#include <elf.h>
#include <link.h>

namespace solvane::test {

// Copies the built bridge library into a folder of the home and each named extension into its
// efi16 subfolder; a library that cannot be read ends the set-up with an exception. The
// with_extensions function defers this to the driver's prepare step, so the files and the setting
// that names their folder exist before the program starts.
void install_extensions(const temporary_folder& home, const std::string& folder,
                        const std::vector<std::string>& names) {
    home.write(folder + "/libslvnll16.so", platform::read_file(SOLVANE_BIN_DIR "/libslvnll16.so").value());
    for (const std::string& name : names) {
        const std::string file = name + ".so";
        home.write(platform::join_path(folder + "/efi16", file),
                   platform::read_file(SOLVANE_BIN_DIR "/../tests/bridge/" + file).value());
    }
}

driver_options with_extensions(std::vector<std::string> names) {
    // The closure owns the names, because it runs after this function has returned.
    return {.prepare = [names = std::move(names)](const temporary_folder& home) {
        install_extensions(home, "library", names);
        home.write(".config/solvane/slvn.ini", "[Libraries]\nLibraries=" + home.path("library") + "\n");
    }};
}

std::size_t loaded_length(std::string_view library) {
    ElfW(Ehdr) header;
    // Copied out rather than cast, since the bytes may not be aligned; the view must hold at least
    // a whole ELF header.
    std::memcpy(&header, library.data(), sizeof header);
    std::size_t length = 0;
    for (int index = 0; index < header.e_phnum; ++index) {
        ElfW(Phdr) segment;
        std::memcpy(&segment, library.data() + header.e_phoff + index * sizeof segment, sizeof segment);
        // Sizes in the file count, not in memory: segments at 0 with 0x1000 bytes and at 0x2000
        // with 0x300 give 0x2300.
        if (segment.p_type == PT_LOAD)
            length = std::max<std::size_t>(length, segment.p_offset + segment.p_filesz);
    }
    return length;
}

} // namespace solvane::test
