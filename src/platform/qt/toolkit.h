// What every Qt source of the platform layer needs: the application object, and conversions to and from Qt's types.
#pragma once

#include "platform/cursor.h"
#include "platform/geometry.h"
#include "platform/image.h"

#include <QColor>
#include <QImage>
#include <QRect>
#include <QString>

#include <string>
#include <string_view>

class QWidget;

namespace solvane::platform::qt {

// Starts Qt off screen, unless `start_application` has started it.
void ensure_application();

// How many pixels a backing image has along one device unit. It is whole, so that scrolling and inverting are exact.
[[nodiscard]] int screen_density();

// The window that a new dialog or box belongs to; null before there is any.
[[nodiscard]] QWidget* dialog_parent();

// Text to show, which may quote a path.
[[nodiscard]] QString display_text(std::string_view text);
// Windows-1252; a text with a character beyond that, such as a path, stays UTF-8 so that nothing is lost.
[[nodiscard]] std::string program_text(const QString& text);

[[nodiscard]] QString to_qt_path(std::string_view path);
[[nodiscard]] std::string from_qt_path(const QString& path);

[[nodiscard]] QImage to_qt(const image& picture);
[[nodiscard]] image from_qt(const QImage& picture);
[[nodiscard]] Qt::CursorShape to_qt(cursor shape);

[[nodiscard]] inline QColor to_qt(color value) {
    return {value.red, value.green, value.blue};
}

[[nodiscard]] inline color from_qt(const QColor& value) {
    return {static_cast<std::uint8_t>(value.red()), static_cast<std::uint8_t>(value.green()),
            static_cast<std::uint8_t>(value.blue())};
}

[[nodiscard]] inline QPoint to_qt(point at) {
    return {at.x, at.y};
}

[[nodiscard]] inline point from_qt(QPoint at) {
    return {at.x(), at.y()};
}

[[nodiscard]] inline QSize to_qt(extent size) {
    return {size.width, size.height};
}

[[nodiscard]] inline extent from_qt(QSize size) {
    return {size.width(), size.height()};
}

[[nodiscard]] inline QRect to_qt(const rect& area) {
    return {area.left, area.top, area.width(), area.height()};
}

[[nodiscard]] inline rect from_qt(const QRect& area) {
    return rect_at(from_qt(area.topLeft()), from_qt(area.size()));
}

} // namespace solvane::platform::qt
