// The help viewer beside modal dialogs.
#include "platform/dialog.h"
#include "platform/help.h"

#include <QApplication>
#include <QWidget>
#include <QWindow>

#include <gmock/gmock.h>

namespace solvane::platform {
namespace {

QWidget* help_window(const QString& title) {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible() && widget->windowTitle() == title)
            return widget;
    }
    return nullptr;
}

// Qt takes input only in the modal dialog and in the windows whose transient parent it is.
TEST(help_viewer, open_before_a_dialog_can_be_used_from_it_and_outlasts_it) {
    const help_book book{"Help", "contents", [](const std::string& page) { return std::optional("# " + page); }};
    ASSERT_TRUE(show_help(book, "contents"));
    QWidget* viewer = help_window("Help");
    ASSERT_NE(viewer, nullptr);

    set_dialog_responder([&](dialog& shown) {
        ASSERT_TRUE(show_help(book, "printing"));
        const QWidget* modal = QApplication::activeModalWidget();
        ASSERT_NE(modal, nullptr);
        EXPECT_EQ(viewer->windowHandle()->transientParent(), modal->windowHandle());
        shown.close();
    });
    run_dialog({"Print", controls::button_row({controls::ok_button()})}, {});
    set_dialog_responder({});
    EXPECT_EQ(shown_help_page(), "printing");
    close_help();
}

} // namespace
} // namespace solvane::platform
