// Any bytes on the clipboard can be pasted as regions, then deleted and brought back, without harm.

#include "core/base/stream.h"
#include "core/commands/command_queue.h"
#include "core/regions/region_paste.h"
#include "support/fuzzed_document.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace solvane;
    const test::fuzzed_document document;
    stream buffer(std::string(reinterpret_cast<const char*>(data), size));
    paste_region_file(buffer);
    show_pasted_regions();
    post_command(command_code::clear_regions);
    post_command(command_code::undo);
    return 0;
}
