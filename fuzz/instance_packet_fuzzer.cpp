// Any packet on the socket of the running copy is refused, or gives back the topic and the command that it was made
// of, neither holding a NUL.

#include "platform/qt/local_instance.h"

#include <cstdint>
#include <cstdlib>
#include <string>

using namespace solvane;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view packet(reinterpret_cast<const char*>(data), size);
    const std::optional<platform::qt::local_call> call = platform::qt::read_call_packet(packet);
    if (!call)
        return 0;
    const bool has_nul = (call->topic + call->command).find('\0') != std::string::npos;
    if (call->topic.empty() || has_nul || std::string(call->topic).append(1, '\0').append(call->command) != packet)
        std::abort();
    return 0;
}
