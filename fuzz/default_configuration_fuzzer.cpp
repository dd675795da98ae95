// Any bytes can be the default configuration file: the document stays open, and still works.

#include "core/base/stream.h"
#include "core/commands/command_queue.h"
#include "core/files/settings.h"
#include "support/fuzzed_document.h"

#include <cstdint>
#include <cstdlib>

// Reads the input as the default settings, types 1/3= with Enter, then writes the settings out, so
// that a setting which does harm only when it is used or saved is met in the same run.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace solvane;
    const test::fuzzed_document document;
    stream file = stream_from_file_bytes(std::string(reinterpret_cast<const char*>(data), size));
    read_settings_stream(file, true);
    if (current_document() == no_document)
        std::abort();
    for (const char key : std::string_view("1/3="))
        post_command(typed_character(key));
    post_command(command_code::key_enter);
    stream saved;
    // The written records are thrown away; getting through the writing is the test.
    static_cast<void>(write_settings_records(saved, false));
    return 0;
}
