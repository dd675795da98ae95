// Any bytes decode without harm, and any text comes back from its encoding.

#include "core/base/lzss.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    static_cast<void>(solvane::lzss_decode(bytes));
    const solvane::lzss_text decoded = solvane::lzss_decode(solvane::lzss_encode(bytes));
    if (!decoded.complete || decoded.text != bytes)
        std::abort();
    return 0;
}
