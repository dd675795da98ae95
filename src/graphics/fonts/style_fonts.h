// The platform's fonts behind the font tags.
#pragma once

#include "graphics/fonts/font_tag.h"
#include "platform/font.h"

namespace solvane {

// The font to draw the tag with in the current document, at the size in force.
[[nodiscard]] platform::font get_style_font(font_tag tag);

} // namespace solvane
