// The format version of the text being read.

#include "core/files/file_version.h"

namespace solvane {
namespace {

// Versions were first numbered with five digits, and later with four more for the build.
constexpr std::uint32_t first_current_format = 30000;
constexpr std::uint32_t last_old_format = 30002;
constexpr std::uint32_t builds_per_release = 10000;

std::uint32_t version_being_read = current_file_version;

} // namespace

void set_file_version(std::uint32_t version) {
    version_being_read = version;
}

std::uint32_t file_version() {
    return version_being_read;
}

bool reading_old_format() {
    return version_being_read < first_current_format || version_being_read == last_old_format;
}

bool file_version_le_30204() {
    return version_being_read / builds_per_release <= 30204;
}

bool file_version_le_30301() {
    return version_being_read / builds_per_release <= 30301;
}

} // namespace solvane
