// Any text is a stored bitmap or is refused, in old files and new; and what was read can be written and read again.

#include "core/base/stream.h"
#include "core/files/file_version.h"
#include "graphics/pictures/bitmap_picture.h"
#include "graphics/pictures/dib_record.h"

#include <cstdint>
#include <cstdlib>

namespace {

using namespace solvane;

constexpr std::uint32_t packed_headers_version = 301000000;

std::unique_ptr<bitmap_picture> read(const std::string& text, std::uint32_t version) {
    const file_version_scope scope(version);
    stream input(text);
    return std::unique_ptr<bitmap_picture>(read_dib_record(input));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    for (const std::uint32_t version : {current_file_version, packed_headers_version}) {
        const auto picture = read({reinterpret_cast<const char*>(data), size}, version);
        stream output;
        if (!picture || !write_dib_record(output, *picture))
            continue;
        const auto again = read(output.bytes(), current_file_version);
        if (!again || picture_image(*again) != picture_image(*picture))
            std::abort();
    }
    return 0;
}
