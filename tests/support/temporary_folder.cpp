// Temporary folders.
#include "support/temporary_folder.h"

#include "platform/files.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace solvane::test {

// Makes a uniquely named folder under the system's temporary directory and deletes it with its
// contents when the object goes. path(), write() and read() resolve names against that folder.
temporary_folder::temporary_folder() : path_(std::filesystem::temp_directory_path() / "solvane-test-XXXXXX") {
    // mkdtemp replaces the X's in path_ itself, so path_ then names the real folder.
    if (::mkdtemp(path_.data()) == nullptr)
        throw std::runtime_error("cannot make " + path_);
}

temporary_folder::~temporary_folder() {
    // Passing an error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::string temporary_folder::path(std::string_view name) const {
    return platform::join_path(path_, name);
}

std::string temporary_folder::write(std::string_view name, std::string_view bytes) const {
    std::string file = path(name);
    platform::make_directory(platform::directory_of(file));
    if (!std::ofstream(file, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size())))
        throw std::runtime_error("cannot write " + file);
    return file;
}

std::string temporary_folder::read(std::string_view name) const {
    return platform::read_file(path(name)).value_or("");
}

} // namespace solvane::test
