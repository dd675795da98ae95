// Zooming the edited X-Y or polar plot. A zoom lasts from zoom_begin to zoom_accept or zoom_cancel; in between the
// plot shows trial limits, and its own are kept aside.
#pragma once

#include <optional>

namespace solvane {

// For a polar plot only y_maximum counts: it is the radius.
struct zoom_limits {
    double x_minimum = 0;
    double y_minimum = 0;
    double x_maximum = 0;
    double y_maximum = 0;
};

void zoom_begin();

// The limits that the last drag chose; nothing forgets them.
void set_pending_zoom(std::optional<zoom_limits> limits);

// Shows the pending limits; without any, the status bar says what to do.
void zoom_in();
void zoom_unzoom();
// Makes the limits automatic again.
void zoom_full_view();

// Keeps the pending limits, or else those that are shown.
void zoom_accept();
void zoom_cancel();

} // namespace solvane
