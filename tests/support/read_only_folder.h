// Makes a folder read-only for as long as it lives. For root, whom modes do not stop, the folder is made immutable.
#pragma once

#include <string>

namespace solvane::test {

class read_only_folder {
public:
    explicit read_only_folder(std::string path);
    read_only_folder(const read_only_folder&) = delete;
    read_only_folder& operator=(const read_only_folder&) = delete;
    ~read_only_folder();

    // False where this system lets nobody make the folder read-only; the test is then skipped.
    [[nodiscard]] bool held() const { return held_; }

private:
    bool set_immutable(bool on) const;

    std::string path_;
    bool held_ = false;
    bool immutable_ = false;
};

} // namespace solvane::test
