// The fixtures' set-up.
#include "support/fixtures.h"

#include "resources/menu_id.h"

namespace solvane::test {

scratchpad::scratchpad(const driver_options& options) : program(options) {
    command(menu_id::scratchpad);
}

} // namespace solvane::test
