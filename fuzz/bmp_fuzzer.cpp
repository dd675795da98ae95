// Any bytes are a sound bitmap or are refused.

#include "graphics/pictures/dib.h"

#include <cstdint>
#include <cstdlib>

// Parses the bytes as a bitmap and aborts if it claims more bytes than were given, yields an empty
// image, or changes when packed and parsed again.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace solvane;
    std::size_t length = 0;
    const std::optional<dib> bitmap = parse_bmp({reinterpret_cast<const char*>(data), size}, &length);
    if (bitmap && (length > size || image_from_dib(*bitmap).empty() || parse_bmp(packed_dib_bytes(*bitmap)) != bitmap))
        std::abort();
    return 0;
}
