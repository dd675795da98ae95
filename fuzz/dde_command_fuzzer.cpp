// Any execute text is refused, or gives a command with the arguments that its action reads.

#include "exchange/dde_command.h"

#include <cstdint>
#include <cstdlib>

using namespace solvane;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const dde_command command = parse_dde_command({reinterpret_cast<const char*>(data), size});
    const bool takes_path = command.verb == dde_verb::open || command.verb == dde_verb::save_as;
    const std::size_t wanted = command.verb == dde_verb::associate ? 2 : takes_path;
    if (command.error == dde_syntax_error::none && command.arguments.size() != wanted)
        std::abort();
    return 0;
}
