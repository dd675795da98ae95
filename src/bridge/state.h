// The state of the bridge library, of which there is one.

#pragma once

#include "bridge/registry.h"
#include "bridge/tracked_memory.h"

#include <optional>

namespace solvane::efi {

// Lives from INITDLL to UNLOADUSERDLLS.
struct efi_bridge_root {
    efi_dll_set dll_set;
    tracked_list tracked;
};

struct bridge_state {
    float host_version = 0; // 0 until the program has offered one
    const host_callback_table* callbacks = nullptr;
    void* module = nullptr;
    std::optional<efi_bridge_root> root;
};

inline bridge_state bridge;

[[nodiscard]] inline const host_callback_table& host() {
    return *bridge.callbacks;
}

// Only while there is a root, as there is during a call.
[[nodiscard]] inline tracked_list& tracked() {
    return bridge.root->tracked;
}

} // namespace solvane::efi
