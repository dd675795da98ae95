// Choosing one of the four user colours.
#pragma once

#include "graphics/draw/colors.h"

#include <optional>

namespace solvane {

struct color_change {
    color_value color = 0;
    bool revert = false; // back to the system's colour; `color` is then the present one
};

// Nothing when the dialog was cancelled or the present colour chosen again.
[[nodiscard]] std::optional<color_change> choose_color(int slot, color_value present);

} // namespace solvane
