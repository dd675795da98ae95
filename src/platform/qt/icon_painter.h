// Vector icons for Qt's widgets.
#pragma once

#include "platform/icon.h"

#include <QIcon>

namespace solvane::platform::qt {

// Drawn afresh for each size and each theme.
[[nodiscard]] QIcon to_qt(const icon& picture);
// Drawn beforehand, on the second thread, at the size at which a bar shows it.
[[nodiscard]] QIcon to_qt(const icon& picture, QSize shown);

} // namespace solvane::platform::qt
