// What the primitives of the drawing layer share: the target made ready with a pen and a brush.
#pragma once

#include "core/documents/draw_origin.h"
#include "graphics/draw/draw_shapes.h"
#include "platform/surface.h"

namespace solvane {

[[nodiscard]] inline platform::color platform_color(color_index index) {
    return platform::color::from_packed(get_color(index));
}

[[nodiscard]] inline platform::color current_platform_color() {
    return platform_color(draw_state.current_color);
}

[[nodiscard]] constexpr platform::rect platform_rect(const draw_rect& area) {
    return {area.left, area.top, area.right, area.bottom};
}

[[nodiscard]] inline platform::rect at_origin(const draw_rect& area) {
    const sheet_point origin = get_draw_origin();
    return {area.left + origin.column, area.top + origin.row, area.right + origin.column, area.bottom + origin.row};
}

// False while the printer's band takes no graphics.
[[nodiscard]] inline bool graphics_wanted() {
    return !draw_state.printing || draw_state.band_has_graphics;
}

inline platform::surface& target_with(const platform::pen& pen, const platform::brush& brush = platform::no_brush) {
    platform::surface& target = select_draw_target();
    target.state.pen = pen;
    target.state.brush = brush;
    return target;
}

} // namespace solvane
