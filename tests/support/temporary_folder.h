// A folder for one test, removed with all that is in it.
#pragma once

#include <string>
#include <string_view>

namespace solvane::test {

class temporary_folder {
public:
    temporary_folder();
    temporary_folder(const temporary_folder&) = delete;
    temporary_folder& operator=(const temporary_folder&) = delete;
    ~temporary_folder();

    [[nodiscard]] const std::string& path() const { return path_; }
    [[nodiscard]] std::string path(std::string_view name) const;

    // Makes the folders on the way, and returns the file's path.
    std::string write(std::string_view name, std::string_view bytes) const;
    // Empty when there is no such file.
    [[nodiscard]] std::string read(std::string_view name) const;

private:
    std::string path_;
};

} // namespace solvane::test
