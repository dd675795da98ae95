// The floating window that shows the nested regions of a region. Its document is the scratch slot.
#pragma once

#include "platform/geometry.h"

#include <optional>

namespace solvane {

// It stays hidden until the engine shows it.
void create_popup_window();
void destroy_popup_window();

// Ends the nested view, if there is one, as a return to the document does.
void dismiss_popup_window();

// Where on the screen a popup for `wanted` pixels of contents goes, so that it does not cover `region`. It returns to
// its `previous` corner when that is clear of the region.
[[nodiscard]] platform::rect place_popup(const platform::rect& region, platform::extent wanted, platform::extent screen,
                                         const std::optional<platform::rect>& previous);

} // namespace solvane
