// Waiting for the user in a modal dialog.
#pragma once

#include "platform/cursor.h"
#include "platform/qt/dispatch.h"

#include <QApplication>
#include <QDialog>

namespace solvane::platform::qt {

// Runs the dialog with the ordinary pointer, even in the middle of long work, and with no splash window over it.
inline int run_modally(QDialog& dialog) {
    const modal_wait waiting;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->windowType() == Qt::SplashScreen)
            widget->hide();
    }
    const std::optional<cursor> shape = override_cursor();
    set_override_cursor(std::nullopt);
    const int result = dialog.exec();
    if (!override_cursor())
        set_override_cursor(shape);
    return result;
}

} // namespace solvane::platform::qt
