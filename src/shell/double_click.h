// What a double click in a document does: it opens the dialog that suits the region, or follows a book's link.
#pragma once

#include "platform/event.h"

namespace solvane {

// `at` is in the current document's units, from the corner of its window.
void handle_double_click(platform::point at, platform::mouse_button button);

} // namespace solvane
