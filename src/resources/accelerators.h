// The keys that send a command to the frame.
#pragma once

#include "platform/event.h"
#include "resources/menu_id.h"

#include <span>

namespace solvane {

struct accelerator_entry {
    platform::key key;
    platform::modifiers held;
    menu_id id;
};

[[nodiscard]] std::span<const accelerator_entry> frame_accelerators();

} // namespace solvane
