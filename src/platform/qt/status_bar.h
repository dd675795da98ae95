// The widgets of the status bar.
#pragma once

class QStatusBar;

namespace solvane::platform::qt {

void add_status_fields(QStatusBar& bar);

} // namespace solvane::platform::qt
