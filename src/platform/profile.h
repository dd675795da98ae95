// Settings in INI files. Sections and keys are matched without regard to case.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace solvane::platform {

struct profile_entry {
    std::string_view key;
    std::string_view value;
};

// Only names a file: each call reads it afresh, and each change is written at once with the other lines kept.
class profile {
public:
    // A name without a folder lies in the settings directory.
    explicit profile(std::string_view path);

    [[nodiscard]] const std::string& path() const { return path_; }

    // The value without the blanks or quotes round it; nothing when the key is missing.
    [[nodiscard]] std::optional<std::string> find(std::string_view section, std::string_view key) const;
    [[nodiscard]] std::string text(std::string_view section, std::string_view key,
                                   std::string_view fallback = {}) const;
    // The value's leading integer (0 when it has none), or the fallback when the key is missing or empty.
    [[nodiscard]] int number(std::string_view section, std::string_view key, int fallback) const;
    // In the order of the file.
    [[nodiscard]] std::vector<std::string> keys(std::string_view section) const;

    // These return true when the file now says so.
    bool write(std::string_view section, std::string_view key, std::string_view value) const;
    // Sets several keys of one section in a single change of the file: all of them, or none.
    bool write(std::string_view section, std::span<const profile_entry> entries) const;
    bool remove(std::string_view section, std::string_view key) const;

private:
    std::string path_;
};

// "win.ini" in the settings directory: the printer, font substitutes, and where the program's own files are.
[[nodiscard]] profile system_profile();

} // namespace solvane::platform
