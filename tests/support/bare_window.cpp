// The least that a Qt program does.

#include "support/bare_window.h"

#include <QApplication>
#include <QMainWindow>
#include <QStatusBar>

namespace solvane::test {

void paint_bare_main_window() {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int count = 1;
    char name[] = "bare";
    char* arguments[] = {name, nullptr};
    QApplication application(count, arguments);
    QMainWindow window;
    window.resize(920, 720);
    // Any real window shows some text, and loading the fonts is most of the cost.
    window.statusBar()->showMessage("Ready");
    window.show();
    QApplication::processEvents();
}

} // namespace solvane::test
