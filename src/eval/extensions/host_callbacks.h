// The services that the program offers the bridge library.

#pragma once

#include "bridge/host_interface.h"

namespace solvane {

[[nodiscard]] const efi::host_callback_table& build_callback_table();

// Each call of an extension's function may attach one error of its own; this allows the next.
void clear_eqerrcode_latch();

} // namespace solvane
