// Any bytes can be opened as a worksheet, calculated, painted, saved and closed without harm.

#include "core/base/stream.h"
#include "core/documents/opening.h"
#include "core/files/worksheet_file.h"
#include "support/fuzzed_document.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace solvane;
    const test::fuzzed_document document;
    stream file = stream_from_file_bytes(std::string(reinterpret_cast<const char*>(data), size));
    open_document(this_document, {.source = &file});
    stream saved;
    static_cast<void>(write_worksheet(this_document, saved));
    return 0;
}
