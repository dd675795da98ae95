// Playing a metafile on any surface. Records that are unknown or unsound are skipped.
#pragma once

#include "graphics/pictures/metafile_picture.h"
#include "platform/surface.h"

#include <string_view>

namespace solvane {

// `box` is in the target's logical units. A metafile that states its extent fills the box; one that does not is drawn
// from the box's corner in the units of `mode`. Nothing is clipped, and the target's state is left as it was.
void play_wmf(std::string_view bits, platform::surface& target, const platform::rect& box,
              map_mode mode = map_mode::anisotropic);

} // namespace solvane
