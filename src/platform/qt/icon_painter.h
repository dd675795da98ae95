// Vector icons for Qt's widgets.
#pragma once

#include "platform/icon.h"

#include <QIcon>

namespace solvane::platform::qt {

// Drawn afresh for each size and each theme.
[[nodiscard]] QIcon to_qt(const icon& picture);

} // namespace solvane::platform::qt
