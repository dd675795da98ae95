// The hooks through which the Ovelin rule engine would be reached. None comes with the program, so it is always off
// and has no packs.

#pragma once

#include <span>
#include <string_view>

namespace solvane {

// The names of the installed packs, in the order of their installation.
[[nodiscard]] inline std::span<const std::string_view> ovelin_packs() {
    return {};
}

[[nodiscard]] inline bool ovelin_engine_state() {
    return false;
}

[[nodiscard]] inline bool ovelin_engine_pack_state(int /*pack*/) {
    return false;
}

inline void ovelin_engine_toggle() {}
inline void ovelin_engine_toggle_pack(int /*pack*/) {}
inline void ovelin_engine_reset_document() {}
inline void ovelin_engine_close_document() {}

} // namespace solvane
