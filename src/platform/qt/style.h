// The program's few departures from the desktop's widget style.
#pragma once

#include <QColor>

namespace solvane::platform::qt {

void install_style();

// `share` of the way from one colour to the other.
[[nodiscard]] QColor blend(const QColor& from, const QColor& to, double share);

} // namespace solvane::platform::qt
