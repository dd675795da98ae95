// The format version of the text being read, by which the body readers choose among older forms.
#pragma once

#include <cstdint>

namespace solvane {

inline constexpr std::uint32_t build_number = 0;
inline constexpr std::uint32_t current_file_version = 303020000 + build_number;

// Texts without a header count as these.
inline constexpr std::uint32_t equation_text_version = 302050000 + build_number;
inline constexpr std::uint32_t plain_buffer_version = 302010000 + build_number;

void set_file_version(std::uint32_t version);
[[nodiscard]] std::uint32_t file_version();
[[nodiscard]] bool reading_old_format();
[[nodiscard]] bool file_version_le_30204();
[[nodiscard]] bool file_version_le_30301();

// Sets the version for a scope.
class file_version_scope {
public:
    explicit file_version_scope(std::uint32_t version) { set_file_version(version); }
    ~file_version_scope() { set_file_version(outer_); }
    file_version_scope(const file_version_scope&) = delete;
    file_version_scope& operator=(const file_version_scope&) = delete;

private:
    std::uint32_t outer_ = file_version();
};

// A column or a width of an old-format file in today's units.
[[nodiscard]] constexpr int convert_old_position(int column) {
    return 2 * column;
}

} // namespace solvane
