// Bars on a QToolBar. Each control has its id as its object name.
#pragma once

#include "platform/bar.h"

#include <memory>

class QMainWindow;

namespace solvane::platform::qt {

[[nodiscard]] std::unique_ptr<bar> make_tool_bar(QMainWindow& frame, bar_side side, bar_handler handler);

} // namespace solvane::platform::qt
